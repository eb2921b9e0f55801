#include <array>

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
};

// A long combo praises the player on the top bar, one word at a time, while the board stays in plain view: the rest
// of each tier's effect is drawn under the tiles.
TEST_F(ComboLook, AComboOfThirtyPraisesOnceAtATimeAndNeverOverATile) {
    constexpr int kPairs = 30;
    for (const ScreenShape& shape : kScreenShapes) {
        SCOPED_TRACE(shape.size.y);
        UseScreen(shape);
        LaunchInLevel(400);
        const auto moves = Solution();
        ASSERT_TRUE(moves && moves->size() >= kPairs);
        int praised = 0;
        for (int pair = 0; pair < kPairs; ++pair) {
            PlayPair(moves->at(pair).first, moves->at(pair).second);
            for (int burst = 0; burst < 6; ++burst) {
                Do("wait 0.1");
                const Json now = State();
                std::vector<Json> praise;
                for (const Json& text : now["texts"]) {
                    if (text["name"] == "Word") praise.push_back(text["rect"]);
                }
                ASSERT_LE(praise.size(), 1u) << "pair " << pair;
                praised += !praise.empty();
                for (const Json& tile : now["tiles"]) {
                    for (const Json& word : praise)
                        EXPECT_FALSE(Meet(word, tile["rect"])) << word << " " << tile["rect"];
                }
            }
            Await("the pair to leave", AllTilesEnabled);
        }
        EXPECT_GE(State()["combo"].get<int>(), kPairs);
        EXPECT_GT(praised, 0);
    }
}

}  // namespace
}  // namespace lantern
