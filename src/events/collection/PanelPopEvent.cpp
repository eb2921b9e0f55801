/*
 * Shows the event's ranking and leads on from it. Opening blocks input, brings the scores up to
 * date, fills and places the list, and plays the opening; in the complete mode the collection
 * animation follows. Then input returns, and an event waiting to close gets its end pop-up. Both
 * the continue button and that pop-up leave through `OnContinueFunc`, which picks the next step by
 * where the panel was opened from.
 */
#include "events/collection/PanelPopEvent.h"

#include <algorithm>

#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Clock.h"
#include "engine/motion/Timer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "events/Exits.h"
#include "events/collection/PanelPopEventEnd.h"
#include "events/collection/PanelPopEventIntroduction.h"
#include "events/collection/PrizePicture.h"
#include "events/profile/Flags.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopEvent);

namespace {

using EnterType = GEnum::EnterType;
// Holds the function, not the object, so the manager is fetched at each `kEvent()` and not while
// the program starts.
constexpr auto kEvent = &EventCollectionManger::Instance;
constexpr int kLastPrizeRank = EventCollectionManger::kLastPrizeRank;
constexpr double kOpenSoundDelay = 0.3;
/// Room enough to centre even the first and the last row.
constexpr float kClimbPadding = 800;

SpriteRef Art(std::string_view name) {
    return Resources::LoadSprite("atlas_collection", name);
}

SpriteRef WreathOf(int rank) {
    // Ranks 2 to 10 share one wreath. Below them the sprite is empty, and `CellCollection::Fill`
    // hides the image.
    if (rank > kLastPrizeRank) return nullptr;
    return Art(rank == 1 ? "img_collection_reward1" : "img_collection_reward2");
}

CollectionModel ModelOf(const EventCollectionManger::PlayerInfo& player, bool isSelf) {
    return {.RankIdx = player.RankIdx,
            .Score = player.Score,
            .PlayerName = player.Name,
            .FlagSprite = Resources::LoadSprite(Flags::SpriteName(player.FlagId)),
            .CellBgSprite = Art(isSelf ? "img_collection_playerpanel" : "img_collection_otherspanel"),
            .BackgroundSprite = WreathOf(player.RankIdx),
            .IsSelf = isSelf};
}

}  // namespace

void PanelPopEvent::OnOpen() {
    Wire(BtnBack, [this] { Exits::GoHome(*this, BackHomeWay::Event); });
    Wire(BtnContinue, &PanelPopEvent::OnContinueAsync);
    Wire(BtnIntroduction, [this] { Controller()->PushPanel<PanelPopEventIntroduction>(); });
    InitUIAsync();
}

Task PanelPopEvent::InitUIAsync() {
    SetPointEnable(false);
    InitParts();
    // Comes before the timer text and the rows are made, since both show what it updates.
    CatchUpWithTime();
    // The opener can fix the state to show; otherwise the manager is asked. It is kept for the
    // whole opening, so the timer text and the end pop-up agree.
    const EventState state = mData().State.value_or(kEvent().GetEventState());
    ShowTimer(state);
    CollectionList->Init();
    RefreshCollectList();
    co_await NextFrame();

    PlaceList();
    After(this, kOpenSoundDelay, [] { SoundUtil::PlaySound(GSoundKey::Eff_Rank_Open); });
    co_await ShowAnimationAsync();
    if (IsComplete()) {
        co_await CollectionAnimationAsync();
    } else {
        SetListContentPadding(kRestPadding, kRestPadding);
    }
    // Input stays blocked until the animations are over, so no button can close the panel in the
    // middle of them.
    SetPointEnable(true);
    if (state == EventState::WaitClose) ShowEnd();
}

void PanelPopEvent::InitParts() {
    for (const Ref<ImgBase>& image : ImgMahjongs) ShowPrize(*image);
    BtnBack->Object().SetActive(IsFrom(EnterType::Home));
    BtnIntroduction->Object().SetActive(IsFrom(EnterType::Home) || IsFrom(EnterType::NewEvent));
    BtnContinue->Object().SetActive(!IsComplete());
    ComMagic->Object().SetActive(IsComplete());
    DropLiftedRow();
    // The clip starts only once the list is in place; until then the screen must not flash up complete.
    Animation->Sample(ShowAnimation, PlaysOpenClip() ? 0 : Animation->ClipLength(ShowAnimation));
}

// The robots are credited before the showing time is set to now; in the other order the elapsed
// time would be about zero and they would gain nothing.
void PanelPopEvent::CatchUpWithTime() {
    kEvent().RefreshEventTimer();
    if (!IsComplete()) kEvent().UpdateRobotsScore(/*isLevelComplete=*/false, /*refreshRank=*/true);
    StatusUtil::SetEventPanelShowTime(Clock::Now());
}

// Any other state leaves the text as it was.
void PanelPopEvent::ShowTimer(EventState state) {
    if (state == EventState::Open) TextTimer->LocalizationText(kEvent().GetEventTimeLeftString());
    if (state == EventState::WaitClose) TextTimer->LocalizationText(GLanguageKey::trophy_end);
}

Task PanelPopEvent::ShowAnimationAsync() {
    // `Play` gives the clip's length, which is waited out before the idle clip takes over. Without
    // an opening clip the idle one starts at once.
    if (PlaysOpenClip()) co_await Delay(Animation->Play(ShowAnimation));
    Animation->Play(IdleAnimation);
}

void PanelPopEvent::ShowEnd() {
    // The pop-up may call back when this panel has gone or is already closing. The check then does
    // nothing, so the player is not sent on twice.
    const auto goOn = [self = Ref(this)] {
        if (self && !self->IsClosing()) self->OnContinueFunc();
    };
    Controller()->PushPanel<PanelPopEventEnd>({.IsWin = kEvent().IsTopTen(), .OnBtnCallback = goOn});
}

int PanelPopEvent::GetSelfItemIndex() {
    const int rank = kEvent().SelfInfo().RankIdx;
    // The prize takes index 10, after the ten winners. Rank 10 is therefore at index 9 and rank 11
    // at index 11, with no subtraction. An unranked player, at 0, is held to the first row.
    return rank <= kLastPrizeRank ? std::max(rank - 1, 0) : rank;
}

void PanelPopEvent::RefreshCollectList() {
    const EventCollectionManger::PlayerInfo& self = kEvent().SelfInfo();
    std::vector<BaseModel> rows;
    for (const auto* player : kEvent().GetAllPlayer()) rows.emplace_back(ModelOf(*player, *player == self));
    // With 100 players the prize is inserted at index 10 and the list has 101 rows. With fewer
    // than ten players it goes last, and the minimum keeps the position inside the vector.
    const auto winners = std::min<std::ptrdiff_t>(std::ssize(rows), kLastPrizeRank);
    rows.insert(rows.begin() + winners, RewardModel{BigPrizePicture()});
    CollectionList->ResetData(std::move(rows));
}

void PanelPopEvent::PlaceList() {
    if (IsComplete()) {
        SetListContentPadding(kClimbPadding, kClimbPadding);
    } else {
        SetListContentPadding(kRestPadding, IsFrom(EnterType::NewEvent) ? 100 : 30);
    }
    const int index = GetSelfItemIndex();
    // Scrolling comes after the padding, which changes the geometry that the position is worked
    // out from.
    CollectionList->ScrollTo(PlaysOpenClip() ? RestingOn(index) : Centred(index));
}

void PanelPopEvent::SetListContentPadding(float top, float bottom) {
    CollectionList->padding.top = top;
    CollectionList->padding.bottom = bottom;
    // The new padding is handed to the list by this refresh.
    CollectionList->RefreshScrollViewInfo();
}

ScrollTarget PanelPopEvent::Centred(int index) const {
    return {index, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse};
}

Task PanelPopEvent::OnContinueAsync() {
    // Closing gives input back, before the next screen can block it for its own opening.
    SetPointEnable(false);
    // With input blocked, a second tap cannot continue again while the clip plays.
    co_await Delay(Animation->Play(EndAnimation));
    OnContinueFunc();
}

// The controller is taken before the panel closes and used after it. The panel's data and origin
// are also still read after `CloseSelf`, so closing must not destroy the panel at once.
void PanelPopEvent::OnContinueFunc() {
    UIController& stack = *Controller();
    CloseSelf(/*animation=*/false);
    const Action next = mData().OnNextClickCallback;
    // The race tutorial takes precedence: if it opens, the callback is not run. The callback may
    // be empty.
    if (IsComplete() && !Exits::TryRaceTutorial(*this) && next) next();
    // A panel opened for a new event also removes the one now on top of the stack, if there is
    // one, before the level is dealt.
    if (IsFrom(EnterType::NewEvent) && stack.GetTopPanel()) stack.PopPanel(/*animation=*/false);
    if (IsFrom(EnterType::NewEvent) || IsFrom(EnterType::Home)) Exits::StartCurrentLevel();
}

void PanelPopEvent::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("SelfScaleDuration", SelfScaleDuration);
    fields("FlyOffset", FlyOffset);
    fields("FlyDuration", FlyDuration);
    fields("FlyScaleBigDuration", FlyScaleBigDuration);
    fields("FlyScale", FlyScale);
    fields("RankScoreScrollDuration", RankScoreScrollDuration);
    fields("ListScrollDuration", ListScrollDuration);
    fields("normalizedOffsetFromViewportStart", normalizedOffsetFromViewportStart);
    fields("normalizedPositionOfItemPivotToUse", normalizedPositionOfItemPivotToUse);
}

void PanelPopEvent::CheckLayout() const {
    Panel::CheckLayout();
    for (const char* clip : {ShowAnimation, IdleAnimation, EndAnimation}) Animation->RequireClip(clip);
    BtnContinueAni->RequireClip(kButtonClip);
}

}  // namespace lantern
