// How the race's screens are laid out and move, on the screens they are played on.

#include <map>

#include "drive/OnScreen.h"
#include "engine/render/Graphic.h"
#include "events/race/PanelPopHustle.h"
#include "support/Scenario.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

class RaceLook : public Scenario {};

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

// After a win the player's row rises past the rows it beats, which each come down one place. The rest do not move,
// and stay drawn all the while.
TEST_F(RaceLook, TheRowsThatThePlayerDoesNotPassStayDrawnWhileItClimbs) {
    Launch();
    Do("wait 5");
    Do("open PanelPopHustleComplete");
    std::vector<std::map<std::string, int>> frames;
    for (int step = 0; step < 60; ++step) {
        Do("wait 0.1");
        std::map<std::string, int> rows;
        const Json state = State();
        for (const Json& text : state["texts"]) {
            if (text["name"] == "TextName" && text["rect"][3] > 0) rows[text["text"]] = text["rect"][1];
        }
        if (!rows.empty()) frames.push_back(rows);
    }
    ASSERT_GE(frames.size(), 30u);
    int still = 0;
    int moved = 0;
    for (const auto& [name, top] : frames.front()) {
        if (frames.back().at(name) != top) {
            ++moved;
            continue;
        }
        ++still;
        for (const auto& rows : frames) EXPECT_EQ(rows.count(name) ? rows.at(name) : -1, top) << name;
    }
    EXPECT_GE(moved, 2);
    EXPECT_GE(still, 2);
}

}  // namespace
}  // namespace lantern
