// How the race's screens, and the league's twin of its ranking, are laid out and move on the screens they are played
// on.

#include <algorithm>
#include <cmath>

#include "drive/OnScreen.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "events/profile/Flags.h"
#include "events/race/PanelPopHustle.h"
#include "events/ranking/RankClimbPanel.h"
#include "support/Scenario.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

/// One look at a ranking: each name that shows whole, with the height of its middle, in drawing order; and whether a
/// row is lifted out of the list.
struct Look {
    using Name = std::pair<std::string, int>;
    std::vector<Name> names;
    bool lifted = false;

    /// Whether the name shows this close to that height.
    bool Shows(const std::string& name, int height, int near) const {
        return std::ranges::any_of(
            names, [&](const auto& shown) { return shown.first == name && std::abs(shown.second - height) <= near; });
    }
};

class RaceLook : public Scenario {
protected:
    /// Opens the sample of a pop-up after a won level, and lets its list settle before the show.
    RankClimbPanel& OpenClimb(std::string_view sample) {
        Launch();
        Do("wait 5");
        Do("open {}", sample);
        Do("wait 0.5");
        return *Ref(dynamic_cast<RankClimbPanel*>(UIKit::GetTopPanel()));
    }

    Look LookAt(const RankClimbPanel& panel) {
        Look look;
        const Json state = State();
        for (const Json& text : state["texts"]) {
            const Json& rect = text["rect"];
            if (text["name"] != "TextName" || text["cut"].get<bool>() || rect[3] == 0) continue;
            look.names.emplace_back(text["text"], rect[1].get<int>() + rect[3].get<int>() / 2);
        }
        // The lifted row hangs from the ranking's own object, beside the list.
        const auto& beside = panel.Climb->Object().Children();
        look.lifted = std::ranges::any_of(
            beside, [](const SceneObject* child) { return child->GetComponent<CellTrophyBg>() != nullptr; });
        return look;
    }
};

// The boats are painted on the lake, whose picture covers the screen: their oars and wakes end 600 of its 2160 rows
// down. The ranking, its caption and its prizes lie on the water below them.
TEST_F(RaceLook, NothingOfTheRankingStandsOnTheBoats) {
    constexpr float kWakes = 600.0f / 2160;
    std::vector<ScreenShape> shapes(std::begin(kScreenShapes), std::end(kScreenShapes));
    shapes.push_back({{540, 960}, 220});
    for (const ScreenShape& shape : shapes) {
        SCOPED_TRACE(shape.size.y);
        UseScreen(shape);
        Launch();
        Do("open PanelPopHustle");
        Do("wait 3");
        SceneObject& board = Ref(UIKit::GetPanel<PanelPopHustle>())->Object();
        const OnScreen screen;
        const std::optional<Rect> lake = screen.Drawn(*Ref(board.Search("ImgBaseBg"))->GetComponent<Graphic>());
        const std::optional<Rect> ranking = screen.Drawn(*Ref(board.Search("Climb")));
        ASSERT_TRUE(lake && ranking);
        EXPECT_LT(ranking->max.y, lake->max.y - kWakes * lake->Height());
    }
}

// After a win the player's row rises past the rows it beats, which each come down one place. The rows above its new
// place do not move, and neither does the race's last row: all of them stay drawn all the while.
TEST_F(RaceLook, TheRowsThatThePlayerDoesNotPassStayDrawnWhileItClimbs) {
    const RankClimbPanel& panel = OpenClimb("PanelPopHustleComplete");
    const Look rest = LookAt(panel);
    std::vector<Look> looks;
    for (int step = 0; step < 50; ++step) {
        Do("wait 0.1");
        looks.push_back(LookAt(panel));
    }
    const Ranking& after = panel.List->Items();
    const int to = PlayerRow(after).RankIndex;
    ASSERT_GE(to, 1);
    int still = 0;
    for (const auto& [name, height] : rest.names) {
        const auto place = std::ranges::find(after, name, &PlayerInfo::Name) - after.begin();
        const bool last = place + 1 == std::ssize(after);
        if (place >= to && !last) continue;
        ++still;
        for (const Look& look : looks) EXPECT_TRUE(look.Shows(name, height, 0)) << name;
    }
    // Those above the new place, and the last.
    EXPECT_EQ(still, to + 1);
    EXPECT_FALSE(looks.back().lifted);
}

// While the player's row is lifted, each row below it takes the place of the row above, so that the list closes up
// under it: the race's last row stays as it was, the league's hides. Once the row has its new place, every row stands
// in its own, in the order of the new ranking.
TEST_F(RaceLook, TheRowsBelowCloseUpUnderTheLiftedRowAndEndInTheirPlaces) {
    struct Case {
        const char* sample;
        bool lastRowStays;
    };
    // In the race, a flag that the opponent below the player does not have.
    Given("HustleFlagId", 11);
    for (const Case& c : {Case{"PanelPopHustleComplete", true}, Case{"PanelPopTrophyComplete", false},
                          Case{"PanelPopTrophyComplete bottom", false}}) {
        SCOPED_TRACE(c.sample);
        const RankClimbPanel& panel = OpenClimb(c.sample);
        const Ranking before = panel.List->Items();
        const int from = PlayerRow(before).RankIndex;
        const Look rest = LookAt(panel);
        ASSERT_FALSE(rest.lifted);
        ASSERT_GE(from, 1);
        const auto height = [&](int place) {
            const auto shown = std::ranges::find(rest.names, before[place].Name, &Look::Name::first);
            return shown == rest.names.end() ? -1 : shown->second;
        };
        const int pitch = height(from) - height(from - 1);
        const int near = pitch / 4;
        ASSERT_GT(pitch, 0);

        int closed = 0;
        for (int step = 0; step < 30; ++step) {
            Do("wait 0.1");
            const Look look = LookAt(panel);
            // Lifted, over a list that neither scrolled nor took the new ranking yet.
            const bool stillOld = std::ranges::equal(panel.List->Items(), before, {}, &PlayerInfo::Id, &PlayerInfo::Id);
            if (!look.lifted || !stillOld || !look.Shows(before[from - 1].Name, height(from - 1), 0)) continue;
            ++closed;
            for (int place = from; place < std::ssize(before); ++place) {
                if (height(place) < 0) continue;
                if (place + 1 < std::ssize(before)) {
                    EXPECT_TRUE(look.Shows(before[place + 1].Name, height(place), near)) << place;
                    // The whole row moves up, its flag too; the player's is the lifted one alone.
                    const CellTrophyBg& row = *Ref(panel.List->CellAt(place))->cellTrophyBg;
                    EXPECT_EQ(row.ImgFlag->GetSprite(),
                              Resources::LoadSprite(Flags::SpriteName(before[place + 1].Flag)))
                        << place;
                    EXPECT_FALSE(row.playerPanel->ActiveSelf()) << place;
                } else {
                    EXPECT_EQ(look.Shows(before[place].Name, height(place), near), c.lastRowStays);
                }
            }
        }
        EXPECT_GE(closed, 5);

        Await("Continue", [&] { return CanTap("BtnContinue"); });
        Look end = LookAt(panel);
        EXPECT_FALSE(end.lifted);
        std::ranges::sort(end.names, {}, &Look::Name::second);
        const Ranking& after = panel.List->Items();
        EXPECT_LT(PlayerRow(after).RankIndex, from);
        const auto first = std::ranges::find(after, end.names.front().first, &PlayerInfo::Name) - after.begin();
        ASSERT_LE(first + std::ssize(end.names), std::ssize(after));
        for (int row = 0; row < std::ssize(end.names); ++row) {
            EXPECT_EQ(end.names[row].first, after[first + row].Name);
            EXPECT_NEAR(end.names[row].second, end.names.front().second + row * pitch, near);
        }
    }
}

}  // namespace
}  // namespace lantern
