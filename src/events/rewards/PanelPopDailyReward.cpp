/*
 * Shows the login calendar and pays out the coins of today's cell. Opening settles the day of the
 * streak and checks the saved claim date, which together decide the marks on the cells and the
 * words on the button. A press either just closes the panel or plays today's check animation,
 * whose callback saves the date, adds the coins and closes the panel once they are in.
 */
#include "events/rewards/PanelPopDailyReward.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "board/items/PropManager.h"
#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Clock.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopDailyReward);

namespace {

struct Day {
    const char* label;
    int coins;
};
/// The last stands for every day after the first week.
constexpr auto kDays =
    std::to_array<Day>({{"1", 30}, {"2", 60}, {"3", 90}, {"4", 120}, {"5", 200}, {"6", 250}, {"7", 300}, {"7+", 300}});

/// Not among the listed keys, so that the status file holds nothing of the calendar while it is dormant.
constexpr std::string_view kClaimDateKey = "DailyRewardClaimDate";

bool IsClaimedToday() {
    // With no saved date the default one is compared, which is not today, so a first claim is
    // open. Only dates count: a claim at 23:59 does not block one at 00:01.
    return StatusUtil::Load(kClaimDateKey, DateTime{}) == Clock::Now().Date();
}

}  // namespace

void PanelPopDailyReward::OnOpen() {
    // The streak is 0 until the first level has been started.
    _dayCount = std::max(StatusUtil::ContinuousLaunchDay(), 1);
    _claiming = false;
    Wire(BtnClaim, &PanelPopDailyReward::OnBtnClaimClick);
    SoundUtil::PlaySound(GSoundKey::Eff_award);
    TextContent->LocalizationText(GLanguageKey::daily_reward_hint, _dayCount,
                                  _dayCount > 1 ? GLanguageKey::common_days : GLanguageKey::common_day);
    BtnClaim->TextTitle->LocalizationText(IsClaimedToday() ? GLanguageKey::common_close : GLanguageKey::common_claim);
    ShowCalendar(IsClaimedToday());
}

std::size_t PanelPopDailyReward::Today() const {
    // Turns the streak into an index and caps it: day 1 gives 0, day 7 gives 6, days 8 and 30 both
    // give 7. OnOpen keeps the count at 1 or more, so the subtraction cannot wrap.
    return std::min(static_cast<std::size_t>(_dayCount), kDays.size()) - 1;
}

void PanelPopDailyReward::ShowCalendar(bool claimedToday) {
    using enum CellDailyReward::Type;
    for (std::size_t day = 0; day < kDays.size(); ++day) {
        LayoutCellBg[day]->InitData(kDays[day].label, kDays[day].coins);
        // On day 3, cells 0 and 1 are Checked, cell 2 is Checking until claimed, and the rest are
        // UnCheck.
        LayoutCellBg[day]->SetCheckType(day > Today() ? UnCheck : day < Today() || claimedToday ? Checked : Checking);
    }
}

void PanelPopDailyReward::OnBtnClaimClick() {
    // Stays set until the next opening, so a second press during the check animation cannot grant
    // twice.
    if (std::exchange(_claiming, true)) return;
    if (IsClaimedToday()) return CloseSelf();
    LayoutCellBg[Today()]->CheckAni([this] { Grant(); });
}

void PanelPopDailyReward::Grant() {
    // A named local lives to the end of the function, so the date and the coins fall within the
    // same batch.
    const StatusBatch batch;
    StatusUtil::Save(kClaimDateKey, Clock::Now().Date());
    PropManager::Instance().AddProp(GEnum::Prop::Coin, kDays[Today()].coins, /*animation=*/true,
                                    {this, [this] { CloseSelf(/*animation=*/false); }});
}

void PanelPopDailyReward::CheckLayout() const {
    UIPanel::CheckLayout();
    // The cells are indexed by position in kDays, so a shorter list would be read past its end.
    if (LayoutCellBg.size() != kDays.size()) throw std::runtime_error("the calendar needs a cell for each of 8 days");
}

}  // namespace lantern
