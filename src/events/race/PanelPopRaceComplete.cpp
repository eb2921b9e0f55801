/*
 * Closes the race first and then plays its result as a chain of clips, each step started by an
 * event of the clip before or by the Next button. A win runs from the opening through the gift box
 * and its reward row to the end clip; a loss goes from the opening to an idle clip and waits for
 * Next. Both paths finish in `End`, which frees input and hands over to whatever comes next.
 */
#include "events/race/PanelPopRaceComplete.h"

#include "core/sound/SoundUtil.h"
#include "core/timers/ActivityTimerManager.h"
#include "events/CollectionHandOver.h"
#include "events/race/HustleManager.h"
#include "events/rewards/GiftShow.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopRaceComplete);

namespace {

constexpr int kWinningPlaces = 3;

}  // namespace

PanelHandle<PanelPopRaceComplete> PanelPopRaceComplete::Push(int rankIndex, bool formCompleteFlow, Action onNext) {
    // The prize on show is looked up from `rankIndex`, while `HustleComplete` works out the paid
    // one from the current ranking. Callers must pass the player's present place for the two to
    // agree.
    return UIController::TopController().PushPanel<PanelPopRaceComplete>(
        UILevel::PopUI, /*animation=*/false,
        {.RaceIndex = rankIndex,
         .GiftDic = HustleManager::RewardFor(rankIndex),
         .OnNextClickCallback = std::move(onNext),
         .FormCompleteFlow = formCompleteFlow});
}

void PanelPopRaceComplete::OnOpen() {
    ActivityTimerManager::Instance().EndTimer(GameConfig::HustleTimerName);
    // Runs before any clip, so the prize is already booked if the game is quit during the show.
    // Opening the pop-up again pays nothing, because the race is no longer on.
    HustleManager::Instance().HustleComplete();
    SetPointEnable(false);
    // Places count from 0: index 2 is third and wins, index 3 loses.
    const bool won = mData().RaceIndex < kWinningPlaces;
    RTSuccess->SetActive(won);
    RTFail->SetActive(!won);
    won ? ShowWin() : ShowLoss();
}

void PanelPopRaceComplete::ShowWin() {
    RegisterAnimation("SuccessSound", [] { SoundUtil::PlaySound(GSoundKey::event_flag_success); });
    RegisterAnimation("Ani_Race_CompleteSuccess_Open_Complete",
                      [this] { Animation->Play("Ani_Race_CompleteSuccess_Gift"); });
    RegisterAnimation("Ani_Race_CompleteSuccess_Gift_Complete", [this] { OpenGiftBox(); });
    RegisterAnimation("Ani_Race_CompleteSuccess_End_Complete", [this] { End(); });
    Wire(BtnNext, [this] { PlayCloseSequence(/*doubled=*/false); });
    TextTitle->LocalizationText(GLanguageKey::trophy_reward_tip1);
    TextContent->LocalizationText(GiftShow::PlaceLine(mData().RaceIndex));
    // The better the place, the grander the chest.
    GiftShow::DressChest(kWinningPlaces - mData().RaceIndex, *ImgBoxBase, *ImgBoxGlow, *ImgBoxTop);
    ImgBox_Daily->SetActive(true);
    Animation->Play("Ani_Race_CompleteSuccess_Open");
}

void PanelPopRaceComplete::ShowLoss() {
    RegisterAnimation("FailSound", [] { SoundUtil::PlaySound(GSoundKey::event_flag_fail); });
    RegisterAnimation("Ani_Race_CompleteFail_Open_Complete", [this] {
        Animation->Play("Ani_Race_CompleteFail_Idle");
        SetPointEnable(true);
    });
    RegisterAnimation("Ani_Race_CompleteFail_End_Complete", [this] { End(); });
    Wire(BtnNext, [this] {
        // Keeps a second tap from starting the end clip again.
        BtnNext->interactable = false;
        Animation->Play("Ani_Race_CompleteFail_End");
    });
    TextTitle->LocalizationText(GLanguageKey::hustle_end_race_over_title);
    TextContent->LocalizationText(GLanguageKey::hustle_end_race_fail_des);
    Animation->Play("Ani_Race_CompleteFail_Open");
}

Task PanelPopRaceComplete::OpenGiftBox() {
    // The row is filled before the box opens, so that it is ready to be raised 0.45 seconds later.
    GiftShow::FillRow(*RTReward, {mData().GiftDic.begin(), mData().GiftDic.end()});
    RTBox->Play("Ani_Race_GiftBoxOpen");
    SoundUtil::PlaySound(GSoundKey::Eff_box_open);
    SetPointEnable(true);
    co_await Delay(0.45);
    GiftShow::RaiseRow(this, *RTReward);
}

Task PanelPopRaceComplete::PlayCloseSequence(bool doubled) {
    // Hidden at once, so the row cannot be dismissed twice; the end clip waits until the row is
    // gone.
    BtnNext->Object().SetActive(false);
    co_await GiftShow::DismissRow(this, *RTReward, doubled);
    Animation->Play("Ani_Race_CompleteSuccess_End");
}

void PanelPopRaceComplete::End() {
    // Released first, because whatever comes next may block input itself.
    SetPointEnable(true);
    Controller()->DeletePanel("PanelPopHustleComplete");
    // After a won level a due collection event goes first and receives `next` to carry on with;
    // otherwise `next` runs here, unless it is empty. Opened from the race board, the pop-up just
    // closes, and the board's waiting `ShowResult` goes home.
    if (mData().FormCompleteFlow) {
        const Action next = mData().OnNextClickCallback;
        if (CollectionHandOver* event = CollectionHandOver::Due()) {
            event->Push(next);
        } else if (next) {
            next();
        }
    }
    CloseSelf(false);
}

void PanelPopRaceComplete::CheckLayout() const {
    UIPanel::CheckLayout();
    // Each "_Complete" event starts the next step of the chain, so a clip without its event would
    // leave the pop-up stuck. The idle clip needs none, since Next ends it.
    Animation->RequireClip("Ani_Race_CompleteSuccess_Open", {"SuccessSound", "Ani_Race_CompleteSuccess_Open_Complete"});
    Animation->RequireClip("Ani_Race_CompleteSuccess_Gift", {"Ani_Race_CompleteSuccess_Gift_Complete"});
    Animation->RequireClip("Ani_Race_CompleteSuccess_End", {"Ani_Race_CompleteSuccess_End_Complete"});
    Animation->RequireClip("Ani_Race_CompleteFail_Open", {"FailSound", "Ani_Race_CompleteFail_Open_Complete"});
    Animation->RequireClip("Ani_Race_CompleteFail_Idle");
    Animation->RequireClip("Ani_Race_CompleteFail_End", {"Ani_Race_CompleteFail_End_Complete"});
    RTBox->RequireClip("Ani_Race_GiftBoxOpen");
}

}  // namespace lantern
