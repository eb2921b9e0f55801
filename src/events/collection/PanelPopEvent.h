#pragma once

#include <optional>

#include "board/items/ComMagic.h"
#include "core/config/GEnum.h"
#include "events/collection/CollectionListAdapter.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopEventData : UIPanelData {
    GEnum::EnterType PanelType = GEnum::EnterType::Home;
    /// What follows the pop-ups of a won level.
    Action OnNextClickCallback;
    /// For a preview: the state to present, in place of the event's own.
    std::optional<EventState> State;
};

/// The collection event's ranking. After a won level, a magic tile flies into the player's row, which then climbs to
/// its new rank. It takes no input until its opening show is over.
class PanelPopEvent : public Panel<PanelPopEvent, PanelPopEventData> {
public:
    static constexpr const char* ShowAnimation = "Ani_Event_Open";
    static constexpr const char* IdleAnimation = "Ani_Event_Idle";
    static constexpr const char* EndAnimation = "Ani_Event_End";

    Part<BtnBehaviour> BtnBack{this, "BtnBack"};
    Part<BtnBehaviour> BtnIntroduction{this, "BtnIntroduction"};
    Part<BtnCommon> BtnContinue{this, "BtnContinue"};
    Part<lantern::Animation> BtnContinueAni{this, "BtnContinueAni"};
    Part<TextBase> TextTimer{this, "TextTimer"};
    Part<CollectionListAdapter> CollectionList{this, "CollectionList"};
    /// Where the lifted row hangs: above the list, outside its mask.
    Part<SceneObject> RTLifted{this, "RTLifted"};
    Part<lantern::ComMagic> ComMagic{this, "ComMagic"};
    Part<ImgBase> ImgBlackBg{this, "ImgBlackBg"};
    PartList<ImgBase> ImgMahjongs{this, "ImgMahjongs"};

    float SelfScaleDuration = 0.4f;
    /// The bend of the tile's flight, in layout units.
    Vec2 FlyOffset{-200, -150};
    float FlyDuration = 0.5f;
    float FlyScaleBigDuration = 0.3f;
    float FlyScale = 1.55f;
    float RankScoreScrollDuration = 0.5f;
    float ListScrollDuration = 0.7f;
    float normalizedOffsetFromViewportStart = 0.5f;
    float normalizedPositionOfItemPivotToUse = 0.5f;

    /// The player's row in the list, in which the prize follows the last rank that wins it.
    static int GetSelfItemIndex();

    void Describe(Fields& fields) override;
    void CheckLayout() const override;

protected:
    void OnInit() override { ImgBlackBg->Object().SetActive(true); }
    void OnOpen() override;

private:
    bool IsFrom(GEnum::EnterType type) const { return mData().PanelType == type; }
    bool IsComplete() const { return IsFrom(GEnum::EnterType::Complete); }
    bool PlaysOpenClip() const { return IsComplete() || IsFrom(GEnum::EnterType::NewEvent); }

    Task InitUIAsync();
    void InitParts();
    void CatchUpWithTime();
    void ShowTimer(EventState state);
    Task ShowAnimationAsync();
    void ShowEnd();

    void RefreshCollectList();
    void PlaceList();
    void SetListContentPadding(float top, float bottom);
    ScrollTarget Centred(int index) const;
    /// Where the list rests with that row in view.
    ScrollTarget RestingOn(int index) const { return CollectionList->EndNear(index).value_or(Centred(index)); }

    Task OnContinueAsync();
    void OnContinueFunc();

    // PanelPopEventClimb.cpp
    Task CollectionAnimationAsync();
    Task CentreOwnRowAsync();
    bool LiftOwnRow();
    Task ClimbAsync();
    Task FlyOneMahjongAni2Async();
    void RefreshRankAndScoreAni2(int oldRank, int oldScore);
    Task LandAsync(int index);
    Task ListRecoversAsync(int index);
    Task GlideAsync(ScrollTarget target, float seconds);
    void DropLiftedRow();

    static constexpr const char* kButtonClip = "Ani_Event_Btn";
    static constexpr float kRestPadding = 10;

    Ref<CellCollection> _lifted;
};

}  // namespace lantern
