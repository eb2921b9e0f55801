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
            for (int look = 0; look < 6 || !AllTilesEnabled(); ++look) {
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

}  // namespace
}  // namespace lantern
