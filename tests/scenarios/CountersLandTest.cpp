#include "board/items/BtnCoin.h"
#include "board/items/PropManager.h"
#include "core/status/StatusUtil.h"
#include "support/Scenario.h"

namespace lantern {
namespace {

class CountersLand : public Scenario {};

// A reward pop-up closes itself when its coins have flown in. By then the coin counter has rolled up to the new
// total, and shows it for a moment: however many coins fly, which chance and the size of the reward decide.
TEST_F(CountersLand, TheCoinCounterShowsTheNewTotalBeforeTheRewardGoes) {
    Launch();
    Do("wait 5");
    for (const int reward : {3, 12, 30, 120, 400, 120}) {
        SCOPED_TRACE(reward);
        PropManager::Instance().AddProp(GEnum::Prop::Coin, reward, /*animation=*/true);
        const std::string total = std::to_string(StatusUtil::Coin());
        Await("the reward", [this] { return TopPanel() == "PanelPopGetProp"; });
        // A pop-up that never closes fails the test here, a minute of game time on.
        constexpr int kMostFrames = 60 * 60;
        int framesAtTotal = 0;
        for (int frame = 0; TopPanel() == "PanelPopGetProp"; ++frame) {
            ASSERT_LT(frame, kMostFrames) << "the reward never closed";
            framesAtTotal = PropManager::Instance().BtnCoin->TextCoinCount->GetText() == total ? framesAtTotal + 1 : 0;
            Do("wait 0.017");
        }
        EXPECT_GE(framesAtTotal, 10);
    }
}

}  // namespace
}  // namespace lantern
