/*
 * Presents the event's result as a timed show that the player may cut short. InitUI reads the
 * prize and the rank, fills the texts and stores the running show in `_show`; only then does
 * OnOpen end the event. The button cancels `_show`, plays the exit for a win or a loss, closes the
 * panel and calls back.
 */
#include "events/collection/PanelPopEventEnd.h"

#include "core/sound/SoundUtil.h"
#include "events/collection/PrizePicture.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopEventEnd);

namespace {

constexpr const char* Ani_Event_End_Win_Open = "Ani_Event_End_Win_Open";
constexpr const char* Ani_Event_End_Win = "Ani_Event_End_Win";
constexpr const char* Ani_Event_End_Win_Idle = "Ani_Event_End_Win_Idle";
constexpr const char* Ani_Event_End_Win_End = "Ani_Event_End_Win_End";
constexpr const char* Ani_Event_End_Fail_Open = "Ani_Event_End_Fail_Open";
constexpr const char* Ani_Event_End_Fail_Idle = "Ani_Event_End_Fail_Idle";
constexpr const char* Ani_Event_End_Fail_End = "Ani_Event_End_Fail_End";
constexpr double kCollectSeconds = 0.5;

// Ranks 1 and 2 have titles of their own; every other rank shares the third, for example rank 7,
// and InitUI passes the number along as the text's argument.
GLanguageKey FinishKey(int rank) {
    if (rank == 1) return GLanguageKey::trophy_finish_title_1;
    return rank == 2 ? GLanguageKey::trophy_finish_title_2 : GLanguageKey::trophy_finish_title_3;
}

}  // namespace

void PanelPopEventEnd::OnOpen() {
    Wire(BtnContinue, &PanelPopEventEnd::OnBtnBottomClick);
    InitUI();
    // Last, because it forgets the skin that is shown.
    EventCollectionManger::Instance().EndEvent();
}

void PanelPopEventEnd::InitUI() {
    ImgIcon->SetActive(false);
    for (const Ref<CanvasGroup>& group : Entering) group->alpha = 0;
    ShowPrize(*ImgMahjongMagic);
    const int rank = EventCollectionManger::Instance().SelfInfo().RankIdx;
    TextFinished->LocalizationText(FinishKey(rank), rank);
    // Kept as a member, as OnBtnBottomClick has to cancel it; both shows set their texts before
    // their first wait.
    _show = mData().IsWin ? ShowWinAsync() : ShowLossAsync();
}

void PanelPopEventEnd::ShowVerdict(GLanguageKey title, GLanguageKey description, GLanguageKey button) {
    TextTitle->LocalizationText(title);
    TextFinishedDes->LocalizationText(description);
    BtnContinue->TextTitle->LocalizationText(button);
}

Task PanelPopEventEnd::ShowWinAsync() {
    ShowVerdict(GLanguageKey::trophy_reward_tip1, GLanguageKey::event_end_success, GLanguageKey::common_keep_it);
    co_await Delay(Animation->Play(Ani_Event_End_Win_Open));
    SoundUtil::PlaySound(GSoundKey::Eff_new_magic_mahjong);
    co_await Delay(Animation->Play(Ani_Event_End_Win));
    // The idle clip is not waited for, so the show's task ends here.
    Animation->Play(Ani_Event_End_Win_Idle);
}

Task PanelPopEventEnd::ShowLossAsync() {
    ShowVerdict(GLanguageKey::event_end_title, GLanguageKey::event_end_failed, GLanguageKey::common_ok);
    co_await Delay(Animation->Play(Ani_Event_End_Fail_Open));
    SoundUtil::PlaySound(GSoundKey::Eff_rank_2_end);
    Animation->Play(Ani_Event_End_Fail_Idle);
}

Task PanelPopEventEnd::OnBtnBottomClick() {
    // Input goes off first, so a second tap cannot start the exit twice.
    SetPointEnable(false);
    // After an early tap, the rest of the show must not play over the exit.
    _show.Cancel();
    if (mData().IsWin) {
        co_await OnBtnCollectAsync();
    } else {
        co_await Delay(Animation->Play(Ani_Event_End_Fail_End));
    }
    CloseSelf(/*animation=*/false);
    if (mData().OnBtnCallback) mData().OnBtnCallback();
}

Task PanelPopEventEnd::OnBtnCollectAsync() {
    FX_Event_IdleStar->SetActive(false);
    // InitUI hid the icon; it appears now as the target of the flight.
    ImgIcon->SetActive(true);
    // Stops whichever clip the tap interrupted before the tweens take over the tile.
    Animation->Stop();
    co_await GetSequence()
        .Append(Tween::MoveWorld(ImgMahjong, ImgIcon->WorldPosition(), kCollectSeconds))
        .Join(Tween::Scale(ImgMahjong, 0.1f, kCollectSeconds));
    ImgMahjong->SetActive(false);
    co_await Delay(Animation->Play(Ani_Event_End_Win_End));
}

void PanelPopEventEnd::CheckLayout() const {
    Panel::CheckLayout();
    // Each clip played above is listed here; a new one needs an entry too, or this check passes
    // over it.
    for (const char* clip : {Ani_Event_End_Win_Open, Ani_Event_End_Win, Ani_Event_End_Win_Idle, Ani_Event_End_Win_End,
                             Ani_Event_End_Fail_Open, Ani_Event_End_Fail_Idle, Ani_Event_End_Fail_End}) {
        Animation->RequireClip(clip);
    }
}

}  // namespace lantern
