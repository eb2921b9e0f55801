/*
 * Exercises the item counts, the rewards shown on the coin counter and the effects of magic pairs.
 * A test drives one of the manager singletons, lets time pass with Wait or Frame where an
 * animation is involved, and then reads the stored status, the widgets on screen or a recorder
 * plugged in through Seam. Completion callbacks are counted in fixture fields, so a test can tell
 * a callback that ran once from one that ran twice or not at all. Some tables run on the state
 * their earlier rows left behind, so their rows cannot be reordered freely.
 */
#include <limits>

#include <glm/geometric.hpp>

#include "board/items/ItemManager.h"
#include "board/items/MagicManager.h"
#include "board/items/PropManager.h"
#include "board/items/RTProp.h"
#include "board/items/RTPropMini.h"
#include "board/items/RewardSeams.h"
#include "board/play/UndoManager.h"
#include "board/themes/ThemeManager.h"
#include "core/GEvents.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"
#include "engine/scene/Canvas.h"
#include "services/analytics/AnalyticClients.h"
#include "support/EffectsTest.h"

namespace lantern {
namespace {

using Item = GEnum::ItemType;
using Prop = GEnum::Prop;
using testing::ElementsAre;

// Flattens a custom event into one line, its name followed by " key=value" for each parameter in
// the dictionary's own order, so that a test can compare whole events as strings.
struct RecordedAnalytics : EngineAnalyticsClient {
    void CustomEvent(std::string_view name, const EventDic& parameters) override {
        std::string& line = lines.emplace_back(name);
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value.ToString();
    }
    std::vector<std::string> lines;
};

class ItemManagerTest : public CoreTest {
protected:
    ItemManagerTest() {
        Bus::Register<GEvent_Item_Info_Update>(Owner::Run(), [this] { ++updates; });
    }

    ItemManager& items = ItemManager::Instance();
    RecordedAnalytics& analytics = Seam<EngineAnalyticsClient>::Plug<RecordedAnalytics>();
    int updates = 0;
};

TEST_F(ItemManagerTest, SpendsOnlyWhatThePlayerHas) {
    StatusUtil::SetCoin(10);
    // The rows run in order on the same counts: 4 hints are refused while 3 are held, 3 are then
    // spent, and 1 more is refused at zero. Undo is refused even for a count of 0.
    const std::tuple<Item, int, bool, int> cases[] = {
        {Item::Hint, 4, false, 3},   {Item::Hint, 3, true, 0}, {Item::Hint, 1, false, 0},
        {Item::Shuffle, 1, true, 2}, {Item::Coin, 4, true, 6}, {Item::Undo, 0, false, 0},
    };
    for (const auto& [type, count, spent, left] : cases) {
        EXPECT_EQ(items.UseItemCount(type, count), spent);
        EXPECT_EQ(items.GetItemCount(type), left);
    }
    // Three spends succeeded, and the refusals raise no update. Spending coins raises an update
    // but no prop_used event, which is why the analytics hold one line fewer.
    EXPECT_EQ(updates, 3);
    EXPECT_THAT(analytics.lines,
                ElementsAre("prop_used lv=1 mode=classic item=hint", "prop_used lv=1 mode=classic item=shuffle"));
}

TEST_F(ItemManagerTest, ReportsEachGrantEvenOfAKindThatIsNotStored) {
    // The stored index starts at zero while the report starts at one, so index 8 appears as lv=9.
    StatusUtil::SetCurrentClassicLevelIndex(8);
    items.AddItemCount({{Item::Shuffle, 2}, {Item::Undo, 1}}, "gift_box");
    EXPECT_EQ(StatusUtil::Shuffle(), 5);
    // The undo grant has no stored count to check, yet it raises an update and an event just as
    // the shuffles do.
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(analytics.lines, ElementsAre("prop_get lv=9 mode=classic amount=2 item=shuffle way=gift_box",
                                             "prop_get lv=9 mode=classic amount=1 item=undo way=gift_box"));
}

// Keeps the prop and number of each requested pop-up instead of showing it. The PoppedAction is
// dropped, so whatever a caller passes there does not run in a test that plugs this in.
struct RecordedPopUps : GetPropScreen {
    void PushGetProp(Prop prop, int number, bool, PoppedAction) override { shown.push_back({prop, number}); }
    std::vector<PropData> shown;
};

class RewardTest : public UiTest {
protected:
    RewardTest() {
        ThemeManager::Instance().Init();
        props.Init();
    }

    std::string CoinsShown() { return props.BtnCoin->TextCoinCount->GetText(); }
    // Flying coins are children of the counter's coin image, so its child count is the number
    // still on their way.
    int CoinsInFlight() { return props.BtnCoin->ImgCoin->Object().ChildCount(); }

    PropManager& props = PropManager::Instance();
    int callbacks = 0;
    Action count = [this] { ++callbacks; };
};

TEST_F(RewardTest, PresentsOnlyAnAnimatedGainOfCoinsOrThemes) {
    auto& popUps = Seam<GetPropScreen>::Plug<RecordedPopUps>();
    props.AddProp(Prop::Coin, 200, true);
    // An animated gain goes to the pop-up first, so the counter still shows 0. The loss below has
    // no pop-up and brings the counter straight to 200 - 50 = 150.
    EXPECT_EQ(CoinsShown(), "0");
    props.AddProp(Prop::Coin, -50, true);
    EXPECT_EQ(CoinsShown(), "150");
    props.AddProp(Prop::TileValueTheme, 1, false);
    props.AddProp(Prop::BgTheme, 2, true);
    props.AddProp(Prop::Hint, 1, true);
    EXPECT_TRUE(ThemeManager::Instance().ThemeUnlock(Prop::TileValueTheme, 1));
    EXPECT_EQ(StatusUtil::Hint(), 3);
    EXPECT_THAT(popUps.shown, ElementsAre(PropData{Prop::Coin, 200}, PropData{Prop::BgTheme, 2}));
}

TEST_F(RewardTest, AGrantHoldsACountBetweenNoneAndTheMostThereCanBe) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A plain sum would overflow in the second and third rows, so the count stops at the largest
    // int. A loss larger than the count, such as 50 from 20, stops at 0 instead of going negative.
    const std::tuple<int, int, int> cases[] = {
        {7, 5, 12},
        {kMost - 5, 10, kMost},
        {kMost, kMost, kMost},
        {20, -50, 0},
        {0, std::numeric_limits<int>::min(), 0},
    };
    for (const auto& [stored, grant, held] : cases) {
        SCOPED_TRACE(testing::Message() << grant << " on " << stored);
        StatusUtil::SetCoin(stored);
        props.AddProp(Prop::Coin, grant, /*animation=*/false);
        EXPECT_EQ(StatusUtil::Coin(), held) << "a reward";
        // The reward above has changed the count, so it is set again to give the second path the
        // same start.
        StatusUtil::SetCoin(stored);
        ItemManager::Instance().AddItemCount(Item::Coin, grant, "cheat");
        EXPECT_EQ(StatusUtil::Coin(), held) << "a grant";
    }
}

TEST_F(RewardTest, TheCounterAbbreviatesLargeCounts) {
    // Counts below 10000 are written out. The unit is chosen before rounding, so 999999 is still
    // in thousands: 999.999 rounds to 1000.0k, not 1.0m.
    const std::pair<int, const char*> cases[] = {{9999, "9999"},      {10000, "10.0k"},  {12345, "12.3k"},
                                                 {999999, "1000.0k"}, {1000000, "1.0m"}, {2100000000, "2.1b"}};
    for (const auto& [coins, text] : cases) {
        StatusUtil::SetCoin(coins);
        props.BtnCoin->RefreshCoinCount(false);
        EXPECT_EQ(CoinsShown(), text);
    }
}

TEST_F(RewardTest, ARollUpGivesWayToANewerCount) {
    StatusUtil::SetCoin(600);
    props.BtnCoin->RefreshCoinCount(true);
    Wait(0.2);
    EXPECT_THAT(std::stoi(CoinsShown()), testing::AllOf(testing::Gt(0), testing::Lt(600)));
    // The roll-up towards 600 is still running here. If it were not replaced, it would finish
    // later and leave 600 on the counter instead of 500.
    props.AddProp(Prop::Coin, -100, false);
    Wait(1);
    EXPECT_EQ(CoinsShown(), "500");
}

TEST_F(RewardTest, TheCounterFollowsTheFocusUnlessAFlightHoldsIt) {
    BtnCoin& counter = *props.BtnCoin;
    Bus::Send(GEvent_BtnCoin_Change{true, false, UILevel::PopNavigationBar});
    Frame();
    EXPECT_EQ(counter.Group->alpha, 1);
    EXPECT_EQ(counter.Canvas().sortingOrder, 3000);
    counter.OnlyShowCoinPos(true);
    // While OnlyShowCoinPos holds the counter, this fade must have no effect, even a second later.
    // Once released, an animated fade is caught strictly between 0 and 1, so one that was ignored
    // or jumped to its end would fail.
    counter.Fade(false, true);
    Wait(1);
    EXPECT_EQ(counter.Group->alpha, 1);
    counter.OnlyShowCoinPos(false);
    counter.Fade(true, true);
    Wait(0.1);
    EXPECT_THAT(counter.Group->alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

TEST_F(RewardTest, ClaimedCoinsFlyIntoTheCounter) {
    const Ref<RTProp> view = Instantiate<RTProp>("rtprop");
    // Each row gives the coins and the allowed range of icons, since the number of icons may vary.
    // The first row names its type because the list's element type cannot be deduced from bare
    // braces.
    for (const auto& [coins, fewest, most] : {std::tuple{1, 1, 1}, {30, 25, 29}, {100, 25, 39}}) {
        StatusUtil::SetCoin(coins);
        view->Init(Prop::Coin, coins, false);
        view->PlayClaimAnimation(count, true);
        EXPECT_THAT(CoinsInFlight(), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
        Wait(2.5);
        EXPECT_EQ(CoinsShown(), std::to_string(coins));
        EXPECT_EQ(CoinsInFlight(), 0);
    }
    // The counter of callbacks is not reset between rounds, so 3 means exactly one for each claim.
    EXPECT_EQ(callbacks, 3);
}

TEST_F(RewardTest, ATrophyFliesToItsTargetAndBumpsIt) {
    const Ref<RTPropMini> view = Instantiate<RTPropMini>("rtpropmini");
    SceneObject& target = SceneObject::Create("Target");
    view->Init({Prop::Trophy, 3});
    view->InitAnimation({200, 300}, 0.4f, &target, count);
    Wait(0.35);
    // The icon travels under the coin counter's RTCoinPos, not under its own view. The looks at
    // 0.35 and 0.55 seconds fall on either side of the 0.4 passed above: nearly there, then
    // arrived with the target still enlarged.
    EXPECT_NEAR(props.BtnCoin->RTCoinPos->Child(0).WorldPosition().y, 300, 10);
    Wait(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_GT(target.Scale().x, 1);
}

TEST_F(RewardTest, IconsInFlightReturnSilentlyWhenTheirPopUpIsGone) {
    SceneObject& popUp = SceneObject::Create("PopUp");
    const Ref<RTProp> coins = Instantiate<RTProp>("rtprop", &popUp);
    const Ref<RTPropMini> trophy = Instantiate<RTPropMini>("rtpropmini", &popUp);
    coins->Init(Prop::Coin, 50, false);
    coins->PlayClaimAnimation(count, false);
    trophy->Init({Prop::Trophy});
    trophy->InitAnimation(Vec2(0), 0.4f, nullptr, count);
    // The icons fly under the coin counter, so destroying the pop-up does not remove them by
    // itself. They must still go away, and neither callback may run for an owner that no longer
    // exists.
    popUp.Destroy();
    Wait(2.5);
    EXPECT_EQ(CoinsInFlight() + props.BtnCoin->RTCoinPos->ChildCount(), 0);
    EXPECT_EQ(callbacks, 0);
}

class MagicManagerTest : public EffectsTest {
protected:
    MagicManager& magic = MagicManager::Instance();
    int arrivals = 0;
    Action arrive = [this] { ++arrivals; };
};

TEST_F(MagicManagerTest, CountsMagicPairsThroughUndoAndShowsThemInItsToast) {
    magic.AddMagicCount(2);
    magic.AddMagicCount(2);
    // The same record is undone twice, first before MatchMagic is set and then with it set.
    // Together the two undos take back one addition of 2 from the 2 + 2 = 4, which leaves the x2
    // in the toast.
    UndoHistoryData record;
    magic.Undo(record);
    record.MatchMagic = true;
    magic.Undo(record);
    magic.ShowMagicToast();
    Wait(1);
    EXPECT_EQ(Ref(UIKit::Root().Object().GetComponentInChildren<ComMagic>())->TxtCount->GetText(), "x2");
    Wait(1);
    EXPECT_EQ(Lent(), 0);
    magic.ResetMagicCount();
    EXPECT_EQ(magic.MagicCount(), 0);
}

TEST_F(MagicManagerTest, TrailsBowOutwardsWhicheverTileIsNamedFirst) {
    // The second row names the right tile first, yet the checks expect child 0 on the left in each
    // row. The third row puts the tiles below the meeting point, which mirrors the curves
    // downwards.
    const std::array<Vec2, 2> cases[] = {
        {{{-100, 100}, {100, 100}}}, {{{100, 100}, {-100, 100}}}, {{{-100, -100}, {100, -100}}}};
    for (const auto& ends : cases) {
        arrivals = 0;
        magic.PlayEfxMagic(Vec2(0), ends, stage, arrive);
        Wait(0.12);
        // Half way along the curves whose control points are (-80, 20) and (80, 20), or their mirror images.
        const float y = ends[0].y > 0 ? 35 : -35;
        // A quadratic curve is at a quarter of each end plus half of its control point here: x =
        // -100/4 - 80/2 = -65 and y = 100/4 + 20/2 = 35. The tolerance of 8 allows for the frame
        // on which the look falls.
        EXPECT_LT(glm::distance(stage.Child(0).LocalPosition(), Vec2(-65, y)), 8);
        EXPECT_LT(glm::distance(stage.Child(1).LocalPosition(), Vec2(65, y)), 8);
        EXPECT_EQ(arrivals, 0);
        Wait(0.32);
        // Two trails land, but the callback runs once for the pair.
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(Lent(), 0);
    }
}

TEST_F(MagicManagerTest, CancelledTrailsNeverArrive) {
    magic.PlayEfxMagic(Vec2(0), {Vec2(0), Vec2(50)}, stage, arrive);
    Wait(0.2);
    magic.CancelTrails();
    EXPECT_EQ(Lent(), 0);
    // Waits well past the 0.44 seconds within which trails arrive in the test above, so a callback
    // that had survived the cancel would show.
    Wait(1);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace lantern
