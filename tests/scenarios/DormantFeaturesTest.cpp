// The league, the collection event, the daily login reward and the level browser ship asleep.

#include <set>

#include <gmock/gmock.h>

#include "core/database/SqliteService.h"
#include "core/status/StatusUtil.h"
#include "drive/PanelSamples.h"
#include "engine/motion/Timer.h"
#include "events/league/TrophyManager.h"
#include "services/analytics/AnalyticService.h"
#include "support/BoardScenario.h"
#include "ui/panels/UIKit.h"
#include "ui/panels/UIPanel.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kDormantPanels[] = {
    "PanelPopTrophy",      "PanelPopTrophyComplete",    "PanelPopEvent",   "PanelPopEventEnd", "PanelPopNewEvent",
    "PanelPopDailyReward", "PanelPopEventIntroduction", "PanelPopSection", "PanelPopLevel"};

class DormantFeatures : public BoardScenario {
protected:
    /// Starts the game that many hours after the last sitting, and notes in every frame which panels are open.
    void ReturnAfter(int hours) {
        Quit();
        options.engine.now = options.engine.now.value() + TimeSpan::FromHours(hours);
        Launch();
        EveryRealTime(Owner::Run(), 0.01, [this] {
            for (const UIPanel* panel : UIKit::GetOpenPanels()) seen.emplace(panel->Name());
        });
        GoOnToALevel();
    }

    /// Takes up whatever is offered, the race too.
    void GoOnToALevel() {
        const auto moveOn = [this] {
            // Time for a pop-up to come to rest.
            Do("wait 1");
            for (const char* button : {"BtnAdClose", "BtnStart", "BtnNext", "BtnContinue", "BtnClaim", "BtnTextClose",
                                       "BtnClose", "BtnPlay"}) {
                if (!CanTap(button)) continue;
                Do("tap {}", button);
                break;
            }
            if (!IsBoardReady()) return false;
            // A level's pop-ups may follow its deal.
            Do("wait 2");
            return IsBoardReady();
        };
        Await("a level", moveOn, 90);
    }

    void PlayALevelAndVisitHome() {
        ClearBoard();
        Await("the win", [this] { return TopPanel() != "PanelGame"; });
        GoOnToALevel();
        Do("back");
        Tap("TextAction");
        Do("wait 4");
        EXPECT_FALSE(CanTap("BtnEvent"));
        GoOnToALevel();
    }

    std::set<std::string> seen;
};

TEST_F(DormantFeatures, NoneOfTheirPanelsOpensInDaysOfOrdinaryPlay) {
    GivenLevel(8);
    Given("IsTutorialHustle", true);
    // The same evening, three days in a row, and after more than a week.
    for (const int hours : {0, 6, 25, 25, 25, 200}) {
        if (hours == 200) GivenLevel(61);
        ReturnAfter(hours);
        PlayALevelAndVisitHome();
    }

    EXPECT_THAT(seen, IsSupersetOf({"PanelHome", "PanelPopComplete", "PanelPopHustleComplete"}));
    for (const char* panel : kDormantPanels) {
        EXPECT_FALSE(seen.contains(panel)) << panel;
        // A panel that has been renamed must not slip through.
        EXPECT_THAT(PanelSamples::All(), Contains(Field(&PanelSample::panel, std::string_view(panel))));
    }
    EXPECT_EQ(StatusUtil::LaunchDay(), 5);
    EXPECT_TRUE(StatusUtil::TrophyEnabled());
    EXPECT_FALSE(StatusUtil::TorphyOn());
    EXPECT_EQ(StatusUtil::Trophy(), 0);
    EXPECT_THAT(TrophyManager::Instance().GetTrophyRankingList(), IsEmpty());
}

TEST_F(DormantFeatures, ANewLaunchDayClearsTheLeagueAndReportsNameItOnlyOnceItIsWoken) {
    const auto reported = [] {
        const auto properties = AnalyticService::TA_DynamicProperties::GetDynamicSuperProperties();
        return properties.Text("mj_league_player_num") + " " + properties.Text("mj_league_remainingtime");
    };
    LaunchInLevel(9);
    EXPECT_EQ(reported(), "-1 -1");
    SqliteService::Instance().InsertData(PlayerDbData{1, 80});

    ReturnAfter(23);
    EXPECT_FALSE(TrophyManager::Instance().IsNewDay);
    EXPECT_EQ(SqliteService::Instance().SelectAllData<PlayerDbData>().size(), 1u);

    ReturnAfter(2);
    EXPECT_TRUE(TrophyManager::Instance().IsNewDay);
    EXPECT_THAT(SqliteService::Instance().SelectAllData<PlayerDbData>(), IsEmpty());

    StatusUtil::SetTrophyStartTime(TrophyManager::GetNowDateTime().AddMinutes(-90));
    TrophyManager::Instance().Init();
    EXPECT_EQ(reported(), "1 1350");
}

}  // namespace
}  // namespace lantern
