/*
 * Checks the collection event's screens from the player's side: the home button, the ranking, the
 * result and the announcement. Each test starts in a running level, opens a panel by a driver
 * command, taps its buttons and reads the texts, panels and log that follow. Paths that lead back
 * to play end in the same check that the level alone is showing and takes input.
 */
#include <gmock/gmock.h>

#include "core/GEvents.h"
#include "core/lifecycle/GStaticArgs.h"
#include "core/status/StatusUtil.h"
#include "events/CollectionHandOver.h"
#include "events/collection/EventCollectionManger.h"
#include "events/collection/PanelPopEvent.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Collection : public BoardScenario {
protected:
    Collection() { LaunchInLevel(3); }

    static EventCollectionManger& Event() { return EventCollectionManger::Instance(); }
    // Looked up anew on each call, since the list belongs to the ranking panel, which has to be
    // open.
    static CollectionListAdapter& List() { return *Ref(UIKit::GetPanel<PanelPopEvent>())->CollectionList; }

    void Open(const std::string& panel, const std::string& variant = {}) {
        // The result is dropped: this read only makes the next one start from the opening of the
        // panel.
        Do("log");
        Do("open {} {}", panel, variant);
        AwaitPanel(panel);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Kept in a variable because the loop would otherwise run over part of a temporary that is
        // already destroyed.
        const Json state = State();
        for (const Json& text : state["texts"]) texts.push_back(text["text"]);
        return texts;
    }
    /// The parameters of each such event in `log`.
    static Json Reports(const Json& log, std::string_view name) {
        Json reports = Json::array();
        for (const Json& event : log["analytics"]) {
            if (event["name"] == name) reports.push_back(event["params"]);
        }
        return reports;
    }
    void ExpectBackInLevel() {
        AwaitBoard();
        // The whole list is compared, so a panel left open above or below the game fails the test.
        EXPECT_EQ(State()["panels"], Json({"PanelGame"}));
        EXPECT_EQ(State()["blocked"], false);
    }
};

TEST_F(Collection, TheScreensConsultTheEventAndItStaysOutOfSight) {
    EXPECT_FALSE(GStaticArgs::Instance().IsFirstEnterCheckEvent);
    EXPECT_TRUE(Event().ActivityEnded());
    Open("PanelHome");
    EXPECT_FALSE(CanTap("BtnEvent"));

    Bus::Send(EventStateChange(EventState::Open));
    Tap("BtnEvent");
    // Gives a panel time to appear, so that the check below cannot pass merely by coming too
    // early.
    Do("wait 1");
    EXPECT_EQ(TopPanel(), "PanelHome");
    Bus::Send(EventStateChange(EventState::Closed));
    EXPECT_FALSE(CanTap("BtnEvent"));
}

TEST_F(Collection, TheRankingScrollsExplainsItselfAndLeadsHomeOrIntoALevel) {
    Open("PanelPopEvent");
    EXPECT_THAT(Texts(), IsSupersetOf({"3d 4h", "10", "Reward", "11"}));
    // Index 10 is the "Reward" divider and has no cell. Rows before it show their index plus one,
    // rows after it the index itself: 9 shows "10" and 12 shows "12". The jumps go both ways
    // across the divider.
    for (const int index : {0, 100, 12, 9, 50, 10}) {
        List().ScrollTo({index, 0.5f, 0.5f});
        EXPECT_EQ(List().CellAt(index) == nullptr, index == 10);
        EXPECT_THAT(Texts(), Contains(index == 10 ? "Reward" : std::to_string(index < 10 ? index + 1 : index)));
    }
    Tap("BtnIntroduction");
    Tap("BtnIKnow");
    AwaitPanel("PanelPopEvent");
    Tap("BtnBack");
    AwaitPanel("PanelHome");
    EXPECT_EQ(State()["panels"], Json({"PanelHome"}));

    Tap("BtnPlay");
    AwaitBoard();
    Open("PanelPopEvent");
    Tap("BtnContinue");
    ExpectBackInLevel();
}

TEST_F(Collection, AfterAWinTheRowClimbsAndComesToRestInView) {
    for (const auto& [variant, rank] : {std::pair{"climb", 7}, {"lead", 1}}) {
        Open("PanelPopEvent", variant);
        EXPECT_THAT(Do("log")["sounds"].get<std::vector<std::string>>(),
                    IsSupersetOf({"Eff_rank_2_token_dive", "Eff_rank_2_score_roll", "Eff_rank_2_score_settle"}));
        // Both ranks stand above the divider, so rank 7 is at index 6 and rank 1 at index 0.
        const Ref<CellCollection> row = List().CellAt(rank - 1);
        EXPECT_TRUE(row->RT->ActiveInHierarchy());
        EXPECT_EQ(row->TextScore->GetText(), fmt::format("x{}", StatusUtil::SelfPlayerScore()));
        EXPECT_EQ(std::ranges::count(Texts(), Event().SelfInfo().Name), 1) << "the lifted copy is gone";
        EXPECT_GE(List().Offset().y, 0);
        // After a win the only way on is the continue button.
        EXPECT_FALSE(CanTap("BtnBack") || CanTap("BtnIntroduction"));
        Tap("BtnContinue");
        ExpectBackInLevel();
    }
}

TEST_F(Collection, AWonLevelIsHandedOverEvenToAnEventWithoutRowsOrSkin) {
    struct Running : CollectionHandOver {
        bool IsRunning() const override { return true; }
        void Push(Action onNext) override {
            UIController::TopController().PushPanel<PanelPopEvent>(
                {.PanelType = GEnum::EnterType::Complete, .OnNextClickCallback = std::move(onNext)});
        }
    };
    Seam<CollectionHandOver>::Plug<Running>();
    // Two tiles of one face make a board that a single pair clears. The count at the end exceeds 2
    // only if another board has been dealt since.
    Deal({{{0, 0, 0}}, {{4, 0, 0}}}, 2);
    ClearBoard();
    Await("the event", [&] { return TopPanel() == "PanelPopEvent"; });
    // The level stays blocked while the event is on top; the check after the button expects that
    // to be lifted.
    EXPECT_EQ(State()["blocked"], true);
    Tap("BtnContinue");
    ExpectBackInLevel();
    EXPECT_GT(TilesLeft(), 2);
}

TEST_F(Collection, AnEventThatIsOverShowsItsResultAndAwardsThePrizeOnce) {
    Do("open PanelPopEvent over");
    AwaitPanel("PanelPopEventEnd");
    // The stored value is a list, so a second award would show up as a change to it. The same
    // comparison is made again at the end, after the lost result.
    EXPECT_EQ(Status("EventCollectSkins"), Json({2})) << "before the button, so that a quit cannot lose it";
    Tap("BtnContinue");
    ExpectBackInLevel();

    const Json log = Do("log");
    ASSERT_EQ(Reports(log, "co_event_end").size(), 1u);
    EXPECT_EQ(Reports(log, "co_event_end")[0]["co_rank_num"], 2);
    EXPECT_EQ(Reports(log, "magic_get").at(0)["co_event_no"], 3);
    EXPECT_EQ(Status("CurEventIdx"), 3);

    Open("PanelPopEventEnd", "lost");
    Do("wait 1");
    EXPECT_THAT(Texts(), Contains(fmt::format("You finished No. {}.", Event().SelfInfo().RankIdx)));
    Tap("BtnContinue");
    ExpectBackInLevel();
    EXPECT_EQ(Status("EventCollectSkins"), Json({2}));
}

// Both buttons must lead the same way, and the ranking reached from here offers its introduction
// but no way back. The panel is opened afresh for each button and has to report the event's start
// each time.
TEST_F(Collection, EitherButtonOfTheAnnouncementLeadsThroughTheRankingIntoALevel) {
    for (const char* button : {"BtnContinue", "BtnClose"}) {
        Open("PanelPopNewEvent");
        EXPECT_EQ(Reports(Do("log"), "co_event_start").at(0)["co_event_no"], 3);
        Tap(button);
        AwaitPanel("PanelPopEvent");
        EXPECT_TRUE(CanTap("BtnIntroduction") && !CanTap("BtnBack"));
        Tap("BtnContinue");
        ExpectBackInLevel();
    }
}

}  // namespace
}  // namespace lantern
