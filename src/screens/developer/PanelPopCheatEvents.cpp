// The developer panel's controls for the daily reward, the daily task, the race and the collection event.

#include <utility>

#include "core/lifecycle/LaunchManager.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "engine/host/Clock.h"
#include "events/collection/EventCollectionManger.h"
#include "events/race/HustleManager.h"
#include "events/rewards/PanelPopGift.h"
#include "events/tasks/TaskManager.h"
#include "screens/developer/PanelPopCheat.h"

namespace lantern {

namespace {

constexpr TimeSpan kEventEndShift = TimeSpan::FromHours(12);
constexpr TimeSpan kEventStartShift = TimeSpan::FromDays(7);

// Dates the last claim to yesterday, so that a claim already made today is no longer on record
// when the reward is asked for. This lets testers collect it repeatedly.
void EarnDailyReward() {
    StatusUtil::SetLastGetDailyRewardDate(Clock::Now().Date().AddDays(-1));
    LaunchManager::Instance().TryGetDailyReward({}, /*ignoreLevel=*/true);
}

// Text that is not a number counts as 0, with no log line and no range check, unlike `ReadNumber`.
// Callers turn away an empty field themselves.
int NumberOrZero(const InputField& field) {
    return StringUtil::ParseInt(field.GetText()).value_or(0);
}

/// The status file writes years with four digits.
bool CanBeStored(DateTime time) {
    // The upper bound is exclusive: the last moment of 30 December 9999 passes, midnight at the
    // start of the 31st does not.
    return time >= DateTime::From(1, 1, 1) && time < DateTime::From(9999, 12, 31);
}

}  // namespace

void PanelPopCheat::WireEvents() {
    Wire(BtnDailyReward, EarnDailyReward);
    Wire(BtnResetDailyReward, [] {
        // The count has to be cleared before the claim, so that the claim starts from 0.
        StatusUtil::SetContinuousLaunchDay(0);
        EarnDailyReward();
    });
    Wire(BtnDailyVictory,
         [this] { Controller()->PushPanel<PanelPopGift>({.GiftType = PanelPopGiftData::Kind::DailyFirstVictory}); });
    Wire(BtnCheatTask, &PanelPopCheat::OnCheatTaskClick);
    Wire(BtnTrophy, &PanelPopCheat::OnTrophyClick);
    Wire(BtnSetHustleTime, &PanelPopCheat::OnSetHustleTimeClick);
    Wire(BtnHustleCfg, &PanelPopCheat::OnHustleCfgClick);
    Wire(BtnEndEvent, &PanelPopCheat::OnEndEventClick);
    Wire(BtnEventCfg, &PanelPopCheat::OnEventCfgClick);
}

// Raises the progress to the number the current task asks for. With no current task only the panel
// closes.
void PanelPopCheat::OnCheatTaskClick() {
    if (const auto* task = TaskManager::Instance().GetCurTaskCfg()) StatusUtil::SetcurTaskNum(task->taskNum);
    Dismiss();
}

// An empty field does nothing and keeps the panel open, while unreadable text is passed on as 0.
void PanelPopCheat::OnTrophyClick() {
    if (InputTrophy->GetText().empty()) return;
    HustleManager::Instance().RefreshHustlePlayer(NumberOrZero(*InputTrophy));
    Dismiss();
}

void PanelPopCheat::OnSetHustleTimeClick() {
    if (InputSetHustleTime->GetText().empty()) return;
    const int minutes = NumberOrZero(*InputSetHustleTime);
    // Tests the moved start before anything is changed. A start at 12:00 with 90 minutes typed
    // becomes 10:30. A refusal leaves the panel open, so the number can be corrected.
    if (!CanBeStored(StatusUtil::HustleStartTime() - TimeSpan::FromMinutes(minutes))) {
        return Logger::Error("[PanelPopCheat] {} minutes would move the race off the calendar", minutes);
    }
    HustleManager::Instance().CheatAddTime(minutes);
    Dismiss();
}

void PanelPopCheat::OnHustleCfgClick() {
    const std::string& config = InputHustleCfg->GetText();
    const auto rows = TemplateService::Instance().GetHustleTemplate().Count();
    // With 5 rows in the table, "1,2,3,4,5" is taken and "1,2,3" is ignored without a message.
    // `std::cmp_not_equal` compares the two counts by value even if one type is signed and the
    // other is not.
    if (config.empty() || std::cmp_not_equal(StringUtil::Split(config, ",").size(), rows)) return;
    // Stored first, so that the refresh below comes after the new values are in place.
    StatusUtil::SetcheatHustleConfig(config);
    HustleManager::Instance().CheatRefreshCfg();
    Dismiss();
}

// Which date moves depends on the state. For a closed event the recorded finish goes back 12
// hours, for example from 20:00 to 08:00 that day; in any other state the start goes back 7 days.
void PanelPopCheat::OnEndEventClick() {
    EventCollectionManger& event = EventCollectionManger::Instance();
    if (event.GetEventState() == EventState::Closed) {
        event.CheatSetEventEndDate(StatusUtil::LastEventFinishTime() - kEventEndShift);
    } else {
        event.CheatSetEventStartDate(StatusUtil::EventStartTime() - kEventStartShift);
    }
    Dismiss();
}

// An empty field is passed over in silence, but text that is no number is logged by `ReadNumber`.
// In both cases the score stays and the panel remains open.
void PanelPopCheat::OnEventCfgClick() {
    if (InputEventCfg->GetText().empty()) return;
    const std::optional<int> score = ReadNumber(*InputEventCfg);
    if (!score) return;
    EventCollectionManger::Instance().CheatSetEventScore(*score);
    Dismiss();
}

}  // namespace lantern
