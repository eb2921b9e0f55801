#include <algorithm>
#include <array>
#include <set>

#include "core/language/LanguageConfig.h"
#include "core/language/LanguageService.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

/// The phone at half size, where a small word is hardest to read.
constexpr ScreenShape kSmallPhone{{540, 960}, 220};
/// In pixels there: the size of the combo plaque's title, the smallest word of the game screen.
constexpr float kLeastReadableSize = 22;
/// The praises, lowest tier first.
constexpr GLanguageKey kPraises[] = {GLanguageKey::game_praise_1, GLanguageKey::game_praise_2,
                                     GLanguageKey::game_praise_3};

/// What a look at the board finds where the combo's words and points stand.
class ComboScenario : public BoardScenario {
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

class ComboLook : public ComboScenario, public testing::WithParamInterface<GLanguage> {
protected:
    /// What the looks at one run have found.
    struct Seen {
        /// The size of each tier's word, in pixels.
        std::array<float, std::size(kPraises)> sizes{};
        /// The height that each tier's word stands on the screen at most, tilted and at its spring's fullest.
        std::array<int, std::size(kPraises)> heights{};
        /// Pairs' points seen while a praise showed.
        int points = 0;
    };

    /// The tier whose praise reads so, counted from 0.
    static std::optional<std::size_t> TierOf(const std::string& word) {
        for (std::size_t tier = 0; tier < std::size(kPraises); ++tier) {
            if (LanguageService::Instance().GetText(kPraises[tier]) == word) return tier;
        }
        return std::nullopt;
    }

    /// Fails on what one look finds wrong with the praise.
    void Look(const std::string& when, Seen& seen) {
        const Json now = State();
        std::vector<Json> words;
        for (const Json& text : now["texts"]) {
            if (text["name"] == "Word") words.push_back(text);
        }
        ASSERT_LE(words.size(), 1u) << when;
        if (!now.contains("praise")) return;
        const Json& praise = now["praise"];
        // Reported only while some of it shows.
        ASSERT_TRUE(praise[2] > 0 && praise[3] > 0) << when << ": " << praise;
        ASSERT_EQ(words.size(), 1u) << when;
        EXPECT_EQ(now["praiseLines"], 1) << when << ": " << words[0];
        const auto tier = TierOf(words[0]["text"]);
        ASSERT_TRUE(tier) << when << ": " << words[0];
        seen.sizes.at(*tier) = std::max(seen.sizes.at(*tier), now["praiseSize"].get<float>());
        seen.heights.at(*tier) = std::max(seen.heights.at(*tier), words[0]["rect"][3].get<int>());
        for (const Json& tile : now["tiles"])
            EXPECT_FALSE(Meet(praise, tile["rect"])) << when << ": " << praise << " " << tile["rect"];
        for (const Json& text : now["texts"]) {
            seen.points += IsPoints(text);
            if (IsPoints(text) || OnTopBar(text))
                EXPECT_FALSE(Meet(praise, text["rect"])) << when << ": " << praise << " " << text;
        }
        // It passes over the settings button, which a finger can reach through it.
        EXPECT_TRUE(std::ranges::any_of(now["buttons"], [](const Json& button) {
            return button["name"] == "BtnSetting";
        })) << when;
    }
};

// A long combo praises the player beside the score, one word at a time, and each tier's praise comes again when the
// combo reaches it again. In every language the word stands on one line, a grander tier's word is never the smaller,
// by font size nor by the height that it stands on the screen, and neither the praise nor a pair's points stand in the
// way of the board, the top bar's texts or its button.
TEST_P(ComboLook, AComboOfThirtyPraisesBesideTheScoreAndHidesNothing) {
    constexpr int kPairs = 30;
    // Ten seconds of looks after a pair is more than its flight and its effects take.
    constexpr int kMostLooks = 100;
    std::vector<ScreenShape> shapes(std::begin(kScreenShapes), std::end(kScreenShapes));
    shapes.push_back(kSmallPhone);
    for (const ScreenShape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", LanguageConfig::NameOf(GetParam()), shape.size.x, shape.size.y));
        UseScreen(shape);
        Given("CurrentLanguage", static_cast<int>(GetParam()));
        LaunchInLevel(400);
        const auto moves = Solution();
        ASSERT_TRUE(moves && moves->size() >= kPairs);
        Seen seen;
        for (int pair = 0; pair < kPairs; ++pair) {
            PlayPair(moves->at(pair).first, moves->at(pair).second);
            int look = 0;
            for (; look < kMostLooks && (look < 6 || !AllTilesEnabled()); ++look) {
                Do("wait 0.1");
                Look(fmt::format("pair {}, look {}", pair, look), seen);
                if (HasFatalFailure()) return;
            }
            ASSERT_LT(look, kMostLooks) << "pair " << pair << " never left";
        }
        EXPECT_GE(State()["combo"].get<int>(), kPairs);
        // Every tier praised at least once: at 8, 12, and every fourth match from 16 on.
        for (std::size_t tier = 0; tier < seen.sizes.size(); ++tier) {
            EXPECT_GT(seen.sizes[tier], 0) << "tier " << tier;
            if (tier == 0) continue;
            EXPECT_GE(seen.sizes[tier], seen.sizes[tier - 1]) << "tier " << tier;
            EXPECT_GE(seen.heights[tier], seen.heights[tier - 1]) << "tier " << tier;
        }
        if (shape.size == kSmallPhone.size) EXPECT_GE(seen.sizes.front(), kLeastReadableSize);
        EXPECT_GT(seen.points, 0);
    }
}

class ComboPoints : public ComboScenario {
protected:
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

// Two pairs of the top row met one soon after the other: the points of the second stand clear of the first, though
// neither may rise into the top bar.
TEST_F(ComboPoints, ThePointsOfTwoPairsMetSideBySideUnderTheTopBarNeverOverlap) {
    // The pairs meet a tile apart. The lowest row makes the top one lie at the top of the board's room.
    constexpr TilePos kFirst[] = {{1, 13, 0}, {7, 13, 0}};
    constexpr TilePos kSecond[] = {{3, 13, 0}, {9, 13, 0}};
    std::vector<ScreenShape> shapes(std::begin(kScreenShapes), std::end(kScreenShapes));
    shapes.push_back(kSmallPhone);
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

std::vector<GLanguage> EveryLanguage() {
    std::vector<GLanguage> languages;
    for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) languages.push_back(language);
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Every, ComboLook, testing::ValuesIn(EveryLanguage()),
                         [](const testing::TestParamInfo<GLanguage>& each) {
                             return LanguageConfig::NameOf(each.param);
                         });

}  // namespace
}  // namespace lantern
