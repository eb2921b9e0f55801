#pragma once

#include "board/flow/LevelScreens.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

struct PanelHomeData : UIPanelData {
    BackHomeWay Way = BackHomeWay::Default;
    /// Whether the daily pop-ups follow the opening zoom.
    bool CheckPop = true;
    /// Runs when the opening zoom has ended, and so covers whatever lies below.
    Action OnOpenCallback;
};

/// The home screen. It lies on the pop-up layer, so that it can zoom out over the screen that the player leaves and
/// zoom in to reveal the next. It takes no input during either zoom.
class PanelHome : public Panel<PanelHome, PanelHomeData> {
public:
    Part<SceneObject> Effect{this, "Effect"};
    Part<BtnBehaviour> BtnPlay{this, "BtnPlay"};
    Part<TextBase> TextPlay{this, "TextPlay"};
    Part<TextBase> TextLevel{this, "TextLevel"};
    Part<BtnBehaviour> BtnSetting{this, "BtnSetting"};
    Part<BtnBehaviour> BtnTheme{this, "BtnTheme"};

    Part<SceneObject> BtnRacePos{this, "BtnRacePos"};
    Part<BtnBehaviour> BtnTrophyBg{this, "BtnTrophyBg"};
    Part<TextBase> TextTrophy{this, "TextTrophy"};
    Part<Image> ImgTutorialMask{this, "ImgTutorialMask"};
    Part<SceneObject> TutorialHand{this, "TutorialHand"};

    Part<SceneObject> BtnEventPos{this, "BtnEventPos"};
    Part<BtnBehaviour> BtnEvent{this, "BtnEvent"};
    Part<Image> ImgEvent{this, "ImgEvent"};
    Part<TextBase> TextEvent{this, "TextEvent"};

    /// Leaves for the screen `T`, which is pushed below first unless `ignore` says that it is there already.
    /// `onComplete` runs when the zoom has revealed it.
    template <class T>
    void PushPanel(typename T::Data uiData = {}, Action onComplete = {}, bool ignore = false) {
        if (_zooming) return;
        // In this order, a screen that blocks input for its own opening keeps it blocked when this one has gone.
        Leave(std::move(onComplete));
        if (!ignore) Controller()->PushPanel<T>(UILevel::Panel, /*animation=*/false, std::move(uiData));
    }

    void OnBtnEscapeClick() override;
    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    /// `Wire`, for a button that must not act during a zoom: a finger may have been resting on it since before.
    void WireWhileIdle(Button* button, void (PanelHome::*handler)());
    void WireEvents();
    void InitUI() override;
    void OnPlayClick();
    void OnBtnSettingClick();
    void OnThemeClick();

    void Zoom(const char* sound, const char* clip);
    void OnArrived();
    /// The pop-ups that open by themselves.
    Task InitPopAsync();
    void Leave(Action onComplete);
    void OnLeft();

    // PanelHomeRace.cpp
    void InitRaceButton();
    void OnTrophyClick();
    Task OfferRace();
    void CheckTutorialTrophy();
    void ShowRaceTutorial();
    void EndRaceTutorial();

    // PanelHomeCollection.cpp
    void InitEventButton();
    void EventStateChangeLis(EventState state);
    void OnEventClick();

    Action _onOpenComplete;
    bool _zooming = false;
};

}  // namespace lantern
