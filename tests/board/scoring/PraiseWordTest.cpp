#include "board/scoring/PraiseWord.h"
#include "support/UiTest.h"

namespace lantern {
namespace {

class PraiseWordTest : public UiTest {
protected:
    static PraiseWord& Word(std::string_view key, std::string_view higher, int width) {
        return Make<PraiseWord>(fmt::format(R"(<PraiseWord name="W" key="{}" higher="{}" size="{} 120" fontSize="68"
                                                          minFontSize="24" weight="ExtraBold"/>)",
                                            key, higher, width));
    }
};

TEST_F(PraiseWordTest, ATierIsNeverDrawnLargerThanAHigherTierWouldBeInItsBox) {
    // In English "Good!" fits 200 at its own size and "Amazing!" does not.
    const int amazing = Word("game_praise_3", "", 200).Layout().fontSize;
    ASSERT_LT(amazing, 68);
    const std::tuple<const char*, const char*, int> cases[] = {
        {"game_praise_1", "", 68},
        {"game_praise_1", "game_praise_2", 68},
        {"game_praise_1", "game_praise_2 game_praise_3", amazing},
        {"game_praise_2", "game_praise_3", amazing},
    };
    for (const auto& [key, higher, size] : cases) {
        PraiseWord& word = Word(key, higher, 200);
        EXPECT_EQ(word.Layout().fontSize, size) << key << " under " << higher;
        EXPECT_EQ(word.Layout().lines.size(), 1u) << key;
    }
    // The largest size that fits, not merely one that does.
    const PraiseWord& alone = Word("game_praise_3", "", 200);
    EXPECT_EQ(alone.FittingSize(alone.GetText(), 68), amazing);
    EXPECT_EQ(alone.FittingSize(alone.GetText(), amazing + 1), amazing);
    EXPECT_LE(alone.LayoutAt(amazing).size.x, 200);
}

TEST_F(PraiseWordTest, ALongWordStaysOnOneLineInsteadOfLeavingItsMarkBelow) {
    SwitchTo(GLanguage::Russian);
    // A text of the same size would put "!" on a line of its own.
    auto& text = Make<TextBase>(R"(<TextBase name="T" key="game_praise_3" size="176 120" fontSize="62"
                                             minFontSize="26" weight="ExtraBold"/>)");
    ASSERT_EQ(text.Layout().lines.size(), 2u);

    PraiseWord& word = Word("game_praise_3", "", 176);
    EXPECT_EQ(word.Layout().lines.size(), 1u);
    EXPECT_LE(word.Layout().size.x, 176);
    EXPECT_GE(word.Layout().fontSize, 26);
    // When even the smallest size is too wide, it keeps to one line all the same.
    EXPECT_EQ(Word("game_praise_3", "", 60).Layout().lines.size(), 1u);
}

}  // namespace
}  // namespace lantern
