#include "board/scoring/PraiseWord.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageService.h"
#include "support/UiTest.h"

namespace lantern {
namespace {

/// As the game's layouts have them.
constexpr std::string_view kTiers = "game_praise_1 68, game_praise_2 80, game_praise_3 96";
constexpr std::string_view kKeys[] = {"game_praise_1", "game_praise_2", "game_praise_3"};

class PraiseWordTest : public UiTest {
protected:
    static PraiseWord& Word(std::string_view key, int width, std::string_view tiers = kTiers) {
        return Make<PraiseWord>(fmt::format(R"(<PraiseWord name="W" key="{}" tiers="{}" tilt="3" size="{} 120"
                                                          minFontSize="24" weight="ExtraBold"/>)",
                                            key, tiers, width));
    }
};

TEST_F(PraiseWordTest, ATierTakesItsOwnSizeWhereItFitsAndNeverOutgrowsAHigherTier) {
    // In English "Amazing!" fits 200 at neither its own size nor that of "Good!".
    const int amazing = Word("game_praise_3", 200).Layout().fontSize;
    ASSERT_LT(amazing, 68);
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"game_praise_1", "game_praise_1 68", 68},
        {"game_praise_2", "game_praise_1 68, game_praise_2 60", 60},
        {"game_praise_1", "game_praise_1 68, game_praise_3 96", amazing},
        {"game_praise_2", kTiers, amazing},
    };
    for (const auto& [key, tiers, size] : cases) {
        PraiseWord& word = Word(key, 200, tiers);
        EXPECT_EQ(word.Layout().fontSize, size) << key << " in " << tiers;
        EXPECT_EQ(word.Layout().lines.size(), 1u) << key;
    }
    // The largest size that fits, not merely one that does.
    const PraiseWord& alone = Word("game_praise_3", 200);
    EXPECT_EQ(alone.FittingSize(alone.GetText(), 68), amazing);
    EXPECT_EQ(alone.FittingSize(alone.GetText(), amazing + 1), amazing);
    EXPECT_LE(alone.LayoutAt(amazing).size.x, 200);
}

// A word with a descender stands taller than one without at the same size, and a long tilted word taller than a short
// one: by font size alone, a lower tier could still stand over the word above it.
TEST_F(PraiseWordTest, InEveryLanguageAHigherTierIsAsLargeByFontSizeAndByDrawnHeight) {
    for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) {
        SwitchTo(language);
        // The game's box, and a narrower one, where long words shrink further but stay above the smallest size.
        for (const int width : {318, 240}) {
            SCOPED_TRACE(fmt::format("{} in {}", LanguageConfig::NameOf(language), width));
            int size = 0;
            float height = 0;
            for (const std::string_view key : kKeys) {
                PraiseWord& word = Word(key, width);
                const TextLayout& layout = word.Layout();
                EXPECT_EQ(layout.lines.size(), 1u) << key;
                EXPECT_GE(layout.fontSize, size) << key;
                const float drawn = word.DrawnHeight(word.GetText(), layout.fontSize);
                EXPECT_GE(drawn, height) << key;
                size = layout.fontSize;
                height = drawn;
            }
        }
    }
}

TEST_F(PraiseWordTest, ALongWordStaysOnOneLineInsteadOfLeavingItsMarkBelow) {
    SwitchTo(GLanguage::Russian);
    // A text of the same size would put "!" on a line of its own.
    auto& text = Make<TextBase>(R"(<TextBase name="T" key="game_praise_3" size="176 120" fontSize="62"
                                             minFontSize="26" weight="ExtraBold"/>)");
    ASSERT_EQ(text.Layout().lines.size(), 2u);

    PraiseWord& word = Word("game_praise_3", 176);
    EXPECT_EQ(word.Layout().lines.size(), 1u);
    EXPECT_LE(word.Layout().size.x, 176);
    EXPECT_GE(word.Layout().fontSize, 26);
    // When even the smallest size is too wide, it keeps to one line all the same.
    EXPECT_EQ(Word("game_praise_3", 60).Layout().lines.size(), 1u);
}

}  // namespace
}  // namespace lantern
