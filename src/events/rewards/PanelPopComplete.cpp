/*
 * Carries the win pop-up from its opening to its exit. Opening notes which live events are on,
 * counts the win, and starts a chain of coroutines: entry clip and score, then the daily task's
 * progress, then its reward if it is complete. The chain ends in the race step or the collection
 * step, or simply stops and leaves the way out to Next. The grade, the earlier task count and the
 * event flags are taken at the start and shared by the later steps.
 */
#include "events/rewards/PanelPopComplete.h"

#include <utility>

#include <fmt/core.h>

#include "board/scoring/ComboManager.h"
#include "core/config/GameConfig.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "core/util/CommonTaskUtil.h"
#include "engine/host/Clock.h"
#include "engine/resources/Resources.h"
#include "events/CollectionHandOver.h"
#include "events/Exits.h"
#include "events/tasks/TaskManager.h"
#include "services/native/PlatformUtil.h"

// From the opening to Next. The medal show is in PanelPopCompleteMedal.cpp.

namespace lantern {

LANTERN_COMPONENT(PanelPopComplete);
LANTERN_COMPONENT(AniMaskHandler);

namespace {

constexpr std::string_view kStartClip = "Ani_Complete_Start";
constexpr std::string_view kEndClip = "Ani_Complete_End";
constexpr double kScoreRollSeconds = 1;
constexpr double kTaskStepAt = 1.25;
constexpr double kPauseBeforeEvent = 0.6;
/// The boughs reach a little past both edges, so that swaying never shows their ends.
constexpr float kFlowerOverhang = 1.06f;

// An unlisted grade gives an empty name, which ShowPicture takes as the sign to hide the image.
std::string_view PictureOf(ComboGrade grade) {
    switch (grade) {
        case ComboGrade::SPlus: return "gradeimg_splus";
        case ComboGrade::S: return "gradeimg_s";
        case ComboGrade::A: return "gradeimg_a";
        case ComboGrade::B: return "gradeimg_b";
        case ComboGrade::C: return "gradeimg_c";
        default: return {};
    }
}

void ShowPicture(Image& image, std::string_view name, std::string_view suffix = {}) {
    image.SetEnabled(!name.empty());
    // Returns before loading, since an empty name with a suffix would otherwise ask the atlas for
    // a bare "_add".
    if (name.empty()) return;
    image.SetSprite(Resources::LoadSprite("atlas_complete", fmt::format("{}{}", name, suffix)));
    image.SetNativeSize();
}

/// None while tasks are locked, or when the table had none to draw.
const DailytaskTemplate* RunningTask() {
    const TaskManager& tasks = TaskManager::Instance();
    // The count is tested before the configuration is fetched. Callers need only check for null.
    return tasks.EnableTask() && StatusUtil::curTaskNum() >= 0 ? tasks.GetCurTaskCfg() : nullptr;
}

}  // namespace

void PanelPopComplete::OnOpen() {
    // Both flags are read once and kept, so that hiding Next and the later choice of a step agree
    // even if an event ends in between.
    _openHustle = StatusUtil::HustleOn();
    _openEvent = CollectionHandOver::Due() != nullptr;
    _leaving = false;
    Wire(BtnNext, &PanelPopComplete::OnBtnNextClick);
    // Must come before PlayOpening, whose task step compares against the count noted here.
    CountWin();
    HangFlowers();
    ShowGrade();
    PlayOpening();
}

void PanelPopComplete::ShowAnimationComplete() {
    ComboManager::Instance().ForceHideComoboEfx();
}

void PanelPopComplete::CountWin() {
    _grade = ComboManager::Instance().GetComboGrade();
    // Read before the event below goes out, because its listeners may raise the count. AdvanceTask
    // tells from the difference whether there is a step to fill.
    _lastTaskNum = StatusUtil::curTaskNum();
    const bool rankS = _grade == ComboGrade::SPlus || _grade == ComboGrade::S;
    // The flags nest: S and S+ set both rankS and rankA, A sets rankA alone, and lower grades set
    // neither.
    Bus::Send(GEvent_UpdateDailyTask{.levelComplete = 1, .rankS = rankS, .rankA = rankS || _grade == ComboGrade::A});
    if (openTrophy) CountTrophyGrade();
}

void PanelPopComplete::HangFlowers() {
    // Scales with the panel's width: at the design width the factor is 1.06, at one and a half
    // times that width 1.59.
    FlowerAnim->SetScale(Object().Size().x / GameConfig::DesignScreenSize.x * kFlowerOverhang);
    // The board begins below the display's cut-out, but the boughs hang from the very top.
    FlowerAnim->SetAnchoredPosition({0, PlatformUtil::AdaptHeight().TopSafeAreaHeight});
}

void PanelPopComplete::ShowGrade() {
    // The pictures follow the grade given by the opener. The counting and the medal use _grade,
    // which CountWin took from ComboManager.
    const ComboGrade grade = mData().grade;
    ShowPicture(*ImgComboGrade, PictureOf(grade));
    ShowPicture(*ImgComboGrade_add, PictureOf(grade), "_add");
    GradeDrumAnim->SetAnimation(0, grade == ComboGrade::SPlus ? "S+" : "S", /*looping=*/false);
}

Task PanelPopComplete::PlayOpening() {
    SetPointEnable(false);
    BtnNext->Object().SetActive(!HandsOver());
    Animation->Play(kStartClip);
    _scoreRoll = Tween::Count(this, 0, ComboManager::Instance().GetTotalScore(), kScoreRollSeconds,
                              [this](int score) { TextScore->LocalizationText(score); });
    // Under an interstitial, game time stands still. The fanfare waits with the rest.
    co_await WaitUntil([] { return Clock::TimeScale() > 0; });
    SoundUtil::PlaySound(GSoundKey::Eff_win);
    // Longer than the 1 s score roll, so the number has settled before the task bar moves.
    co_await Delay(kTaskStepAt);
    co_await AdvanceTask();

    // Before the flow, whose steps may block input again.
    SetPointEnable(true);
    LaunchManager::Instance().TryGetDailyFirstVictoryReward();
    SoundUtil::SetMusicVolume(1, 1);
    RunCompletionFlow();
}

Task PanelPopComplete::AdvanceTask() {
    const DailytaskTemplate* task = RunningTask();
    if (!task) co_return;
    const int count = StatusUtil::curTaskNum();
    // A rise needs a count above 0 as well: from 2 to 3 the last step is held back and then
    // filled, but from -1 to 0 there is no step to fill.
    const bool rose = count > 0 && count > _lastTaskNum;
    RTGiftGroup->Show();
    RTGiftGroup->RefreshGift(*task, count, /*holdLastStep=*/rose);
    RTGiftGroup->Animation->Play();
    if (!rose) co_return;
    // Next is coming into view, but cannot be pressed until the bar has filled.
    BtnNext->SetInteractableType(false);
    co_await RTGiftGroup->FillLastStep();
    BtnNext->SetInteractableType(true);
}

/// The first live event that is running takes over, and carries the way to the next level with it.
Task PanelPopComplete::RunCompletionFlow() {
    // The reward comes first, since either event step ends with this pop-up closing, and the gift
    // box belongs to it.
    co_await ClaimTaskReward();
    // The race goes first: when both events are on, the collection step is not run from here.
    if (_openHustle) {
        RunRaceStep();
    } else if (_openEvent) {
        RunCollectionStep();
    }
}

Task PanelPopComplete::ClaimTaskReward() {
    TaskManager& tasks = TaskManager::Instance();
    if (!tasks.IsTaskComplete()) co_return;
    // Shared by the callback and the wait, each holding its own pointer, so the flag stays valid
    // even if the callback comes after this coroutine has gone.
    const auto boxGone = std::make_shared<bool>(false);
    tasks.ClaimCompleteReward(&RTGiftGroup->ImgGiftBox->Object(), *tasks.GetCurTaskCfg(), [=] { *boxGone = true; });
    co_await WaitUntil([boxGone] { return *boxGone; });
    ShowNextTask();
}

void PanelPopComplete::ShowNextTask() {
    // Asked again, because the claim may have changed the current task or left none, in which case
    // the card is hidden.
    const DailytaskTemplate* task = RunningTask();
    if (!task) return RTGiftGroup->Hide();
    RTGiftGroup->RefreshGift(*task, StatusUtil::curTaskNum(), /*holdLastStep=*/false);
    RTGiftGroup->Animation->Play("Renew");
}

Task PanelPopComplete::RunCollectionStep() {
    co_await Delay(kPauseBeforeEvent);
    co_await PlayEndClip();
    // The next-level callback travels with the hand-over and is not run here, so the pop-up that
    // follows decides when the level starts.
    Seam<CollectionHandOver>::Get()->Push(mData().OnNextClickCallback);
    CloseSelf(/*animation=*/false);
}

bool PanelPopComplete::BeginLeaving() {
    _scoreRoll.Complete();
    // The exchange yields the old value: the first call finds false and returns true, and later
    // calls return false until the panel is opened again.
    return !std::exchange(_leaving, true);
}

void PanelPopComplete::OnBtnNextClick() {
    if (!BeginLeaving()) return;
    Exits::LogNextClicked();
    // When the tutorial takes over, this way out is not used. The flag is already set by then, so
    // a second press does nothing in either case.
    if (!Exits::TryRaceTutorial(*this)) LeaveForNextLevel();
}

Task PanelPopComplete::PlayEndClip() {
    return CommonTaskUtil::PlayAni(*Animation, kEndClip);
}

Task PanelPopComplete::LeaveForNextLevel() {
    co_await PlayEndClip();
    // Copied out before closing, because the panel's data may not outlast CloseSelf. After that,
    // only the local copy is touched.
    const Action next = mData().OnNextClickCallback;
    CloseSelf(/*animation=*/false);
    if (next) next();
}

void PanelPopComplete::CheckLayout() const {
    UIPanel::CheckLayout();
    Animation->RequireClip(kStartClip);
    Animation->RequireClip(kEndClip);
    // These two events drive the medal show: without MedalActive its layers would not be ordered,
    // and without AniComplete the race result would never be pushed.
    RTBaseBoard->RequireClip(RTBaseBoard->defaultClip, {"MedalActive", "AniComplete"});
    GradeDrumAnim->RequireClip("S+");
    GradeDrumAnim->RequireClip("S");
}

}  // namespace lantern
