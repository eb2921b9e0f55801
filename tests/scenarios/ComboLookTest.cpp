#include <array>
#include <set>

#include "support/BoardScenario.h"

namespace lantern {
namespace {

class ComboLook : public BoardScenario {
protected:
    static bool Meet(const Json& a, const Json& b) {
        const auto [ax, ay, aw, ah] = std::array{a[0].get<int>(), a[1].get<int>(), a[2].get<int>(), a[3].get<int>()};
        const auto [bx, by, bw, bh] = std::array{b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
        return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
    }
    /// A pair's points read "+ 300"; the top bar's score is a bare number.
    static bool IsPoints(const Json& text) { return text["text"].get<std::string>().starts_with("+"); }
    static bool OnTopBar(const Json& text) {
        static const std::set<std::string> names{"TextLevel", "TxtMatch", "TxtScoreLable", "TxtScore"};
        return names.contains(text["name"].get<std::string>()) && !IsPoints(text);
    }
    /// For two seconds, looking every frame: no pair's points meet another's or a text of the top bar.
    void ExpectPointsApartAndBelowTheTopBar() {
        int together = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Do("wait 0.017");
            const Json now = State();
            std::vector<Json> points;
            for (const Json& text : now["texts"]) {
                if (IsPoints(text) && text["rect"][2] > 0) points.push_back(text["rect"]);
            }
            for (const Json& text : now["texts"]) {
                if (!OnTopBar(text)) continue;
                for (const Json& rect : points) EXPECT_FALSE(Meet(rect, text["rect"])) << frame << ": " << text;
            }
            ASSERT_LE(points.size(), 2u);
            if (points.size() < 2) continue;
            ++together;
            EXPECT_FALSE(Meet(points[0], points[1])) << frame << ": " << points[0] << " " << points[1];
        }
        EXPECT_GT(together, 10);
    }
};

// A long combo praises the player beside the score, one word at a time, and each tier's praise comes again when the
// combo reaches it again. Neither the praise nor a pair's points may stand in the way of the board or the top bar.
TEST_F(ComboLook, AComboOfThirtyPraisesBesideTheScoreAndHidesNothing) {
    constexpr int kPairs = 30;
    std::vector<ScreenShape> shapes(std::begin(kScreenShapes), std::end(kScreenShapes));
    shapes.push_back({{540, 960}, 220});
    for (const ScreenShape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.size.x, shape.size.y));
        UseScreen(shape);
        LaunchInLevel(400);
        const auto moves = Solution();
        ASSERT_TRUE(moves && moves->size() >= kPairs);
        int praises = 0;
        int pointsSeen = 0;
        bool praising = false;
        for (int pair = 0; pair < kPairs; ++pair) {
            PlayPair(moves->at(pair).first, moves->at(pair).second);
            // A pair that never leaves fails the test here, a minute of game time on.
            constexpr int kMostLooks = 600;
            for (int look = 0; look < 6 || !AllTilesEnabled(); ++look) {
                ASSERT_LT(look, kMostLooks) << "pair " << pair << " never left";
                Do("wait 0.1");
                const Json now = State();
                int words = 0;
                for (const Json& text : now["texts"]) words += text["name"] == "Word";
                ASSERT_LE(words, 1) << "pair " << pair;
                praises += !praising && now.contains("praise");
                praising = now.contains("praise");
                if (!praising) continue;
                const Json& praise = now["praise"];
                for (const Json& tile : now["tiles"])
                    EXPECT_FALSE(Meet(praise, tile["rect"]))
                        << "pair " << pair << ": " << praise << " " << tile["rect"];
                for (const Json& text : now["texts"]) {
                    const bool points = IsPoints(text);
                    pointsSeen += points;
                    if (points || OnTopBar(text))
                        EXPECT_FALSE(Meet(praise, text["rect"])) << "pair " << pair << ": " << praise << " " << text;
                }
            }
        }
        EXPECT_GE(State()["combo"].get<int>(), kPairs);
        // The tiers praise at 8, 12 and every fourth match after. A magic pair counts twice and may step over one.
        EXPECT_GE(praises, 5);
        EXPECT_GT(pointsSeen, 0);
    }
}

// Two pairs of the top row met one soon after the other: the points of the second stand clear of the first, though
// neither may rise into the top bar.
TEST_F(ComboLook, ThePointsOfTwoPairsMetSideBySideUnderTheTopBarNeverOverlap) {
    // The pairs meet a tile apart. The lowest row makes the top one lie at the top of the board's room.
    constexpr TilePos kFirst[] = {{1, 13, 0}, {7, 13, 0}};
    constexpr TilePos kSecond[] = {{3, 13, 0}, {9, 13, 0}};
    std::vector<ScreenShape> shapes(std::begin(kScreenShapes), std::end(kScreenShapes));
    shapes.push_back({{540, 960}, 220});
    for (const ScreenShape& shape : shapes) {
        UseScreen(shape);
        LaunchInLevel(1);
        for (const double apart : {0.1, 0.35, 0.6}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} s apart", shape.size.x, shape.size.y, apart));
            Deal({{kFirst[0], 1}, {kFirst[1], 1}, {kSecond[0], 2}, {kSecond[1], 2}, {{1, 1, 0}, 3}, {{9, 1, 0}, 3}});
            PlayPair(kFirst[0], kFirst[1]);
            Do("wait {}", apart);
            PlayPair(kSecond[0], kSecond[1]);
            ExpectPointsApartAndBelowTheTopBar();
        }
    }
}

}  // namespace
}  // namespace lantern
