#pragma once

#include <string>
#include <string_view>

#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Part.h"
#include "ui/panels/PanelEvents.h"
#include "ui/panels/PanelInfo.h"
#include "ui/panels/SortingOrderObjectSettingData.h"

namespace lantern {

class UIController;

/// A screen or pop-up as the panel stack sees it. Derive from `Panel<Self, Data>`; docs/screens.md shows how.
///
/// Whatever the panel or one of its parts owns (listeners, delays, tweens, tasks) ends when it has closed. What the
/// panel itself owns also ends when it is pushed again while open, so `OnOpen` never wires anything twice.
class UIPanel : public Component {
public:
    enum class AnimationType { None, Panel, PanelPop, PanelPopUp, PanelPopScale, PanelPopAnimation };

    AnimationType ShowAnimationType = AnimationType::None;
    AnimationType HideAnimationType = AnimationType::None;
    /// Whether the coin button shows while this panel has focus.
    bool UseBtnCoin = false;
    /// Whether that button then lies above the pop-ups.
    bool IsPanelPop = true;
    /// The clip player on the panel's own object, else on its frame, unless the layout names another.
    OptionalPart<lantern::Animation> Animation{this, "Animation"};

    /// Whether the entry or exit under way was asked for with its animation.
    bool UseAnimation = false;
    /// Runs as soon as the pop is asked for, with `OnPoppedActionData`.
    PoppedAction OnPoppedAction;
    PanelResult OnPoppedActionData;
    /// Emitted once, when the exit animation is over.
    Signal<> OnClosedCallback;

    /// None once it has been popped or deleted.
    UIController* Controller() const { return _controller; }
    const PanelInfo& Info() const { return _info; }
    std::string_view Name() const { return _info.GameObjName; }
    /// Its sorting order; 0 when its layout brings a canvas of its own.
    int Layer() const { return _layer; }
    /// From the moment it is popped or deleted. It takes no more input and is no longer the top panel.
    bool IsClosing() const { return _stage != Stage::Open; }
    bool IsClosed() const { return _stage == Stage::Closed; }

    /// Pops this panel when it is on top, and deletes it when it is not. Once it is closing, nothing happens.
    /// The caller may go on using the panel until the end of the frame.
    void CloseSelf(bool animation = true);
    /// The same, with an answer for the opener.
    void CloseWithResult(bool result, bool animation = true);

    /// The back key, while this is the top panel and input is not blocked.
    virtual void OnBtnEscapeClick() {}

    /// Calls back at each clip event of that name, until the panel closes. A name that none of the panel's clips
    /// raises is reported.
    void RegisterAnimation(const std::string& eventName, const Action& callback);
    Sequence GetSequence() { return Sequence(this); }
    /// `UIKit::SetPointEnable`, except that a block still in force is lifted when this panel closes.
    void SetPointEnable(bool enable);
    /// Lends an object of one of `PoolManager`'s pools, and takes it back at the latest when this panel closes.
    SceneObject* Borrow(const std::string& poolName, bool autoActive = true);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void Load(const XmlElement& data) override;
    void CheckLayout() const override;

protected:
    // The hooks, in the order they run. An exception ends only that hook.

    /// Once for each panel object. Anything wired here needs `UntilDestroyed()` as its owner.
    virtual void OnInit() {}
    /// At every push: wire the buttons and fill the parts.
    virtual void OnOpen() {}
    virtual void ShowAnimationStart() {}
    virtual void ShowAnimationComplete() {}
    virtual void OnShow() {}
    virtual void OnGetFocus() {}
    virtual void OnLossFocus() {}
    virtual void HideAnimationStart() {}
    virtual void OnClose() {}
    virtual void HideAnimationComplete() {}
    /// When the object is destroyed.
    virtual void ClearUIComponents() {}

    // Two steps that a long `OnOpen` may be split into. The stack never calls them.
    virtual void InitUI() {}
    virtual void RegisterUIEvent() {}

    void OnDestroy() final;

    OpenData mUIData;

private:
    friend class UIController;
    friend class UIManager;
    enum class Stage { Open, Closing, Closed };

    void Init(const OpenData& data);
    void Open(const OpenData& data);
    void Show();
    void GetFocus();
    void LoseFocus();
    void Close(bool destroyed);
    void FinishClosing(bool destroyed);
    void ApplySortingSettings();
    void ShiftLayer(int shift);
    /// Runs `then` when the motion is over, or at once when there is none.
    void Animate(AnimationType type, bool entering, const Action& then);
    void AddMotion(AnimationType type, bool entering);
    void RunHook(void (UIPanel::*hook)());

    std::string _showAnimationClipName;
    std::string _hideAnimationClipName;
    float _popAnimatoinStartPointY = -375;
    std::vector<SortingOrderObjectSettingData> _sortingSettings;

    PanelInfo _info;
    UIController* _controller = nullptr;
    int _layer = 0;
    Stage _stage = Stage::Open;
    bool _wasOpened = false;
    Sequence _transition;
    GEvent_BtnCoin_Change _coinRequest;
};

bool ParseValue(std::string_view text, UIPanel::AnimationType& value);

}  // namespace lantern
