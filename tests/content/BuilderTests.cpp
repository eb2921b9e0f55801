/*
 * Builds small content trees in a temporary folder and checks the files, the atlas index and the
 * report that come out. A test writes sources, calls Run, and reads the output folder; later runs
 * in the same test find the earlier output and ledger there, which the tests of remaking and
 * removal rely on. Faulty input is expected to come back as errors in the report, worded to name
 * the file and often the line. The last test stands apart: it reads the game's built atlases,
 * relative to the working directory.
 */
#include <cstdlib>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/Steps.h"
#include "core/language/GLanguageKey.h"

namespace lantern::content {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Covers the whole canvas that Svg gives it, so nothing is trimmed and the picture counts as
// opaque.
constexpr const char* kSquare = R"(<rect width="20" height="20"/>)";

// The attributes land on the root element, where the builder looks for data-density, data-slice
// and data-trim.
std::string Svg(std::string_view body, std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" {}>{}</svg>)", attributes,
                       body);
}

class ContentBuilder : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string that it may
        // change.
        std::string pattern = std::filesystem::temp_directory_path() / "lantern-content-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
    }
    void TearDown() override { remove_all(_root); }

    Path Source(const std::string& name) const { return _root / "content" / name; }
    Path Output(const std::string& name) const { return _root / "out" / name; }
    void Write(const std::string& name, std::string_view text) const { WriteFile(Source(name), text); }
    json Index() const { return json::parse(ReadFile(Output("atlases/index.json"))); }

    // Runs a full build over the same folders each time, so what an earlier call left in the
    // output is part of the next call's input.
    Report Run() const {
        const Path fonts = Path(LANTERN_SOURCE_DIR) / "node_modules/@expo-google-fonts/saira-condensed";
        return BuildContent({.content = Source(""), .output = Output(""), .fonts = fonts});
    }

    Path _root;
};

TEST_F(ContentBuilder, IndexesTrimSliceAndOpacityInUnits) {
    // The circle reaches from 4 to 12 across and from 8 to 16 down, which gives the trim [4, 8, 8,
    // 8] as left, top, width and height.
    const std::string dot = R"(<circle cx="8" cy="12" r="4"/>)";
    Write("art/a/dot.svg", Svg(dot, R"(data-density="2")"));
    Write("art/a/sliced.svg", Svg(dot, R"(data-slice="1 2 3 4")"));
    Write("art/a/whole.svg", Svg(dot, R"(data-trim="no")"));
    Write("art/a/solid.svg", Svg(kSquare, R"(data-density="1.33")"));
    // The first alias names one defined on the line after it, which in turn leads to another
    // atlas, so aliases must resolve in any order: again, then b/spot, then a/dot.
    Write("art/b/aliases.txt", "again = b/spot\nspot = a/dot");
    ASSERT_THAT(Run().errors, IsEmpty());

    json index = Index();
    // At density 2 the size is still 20 by 20: the index holds the drawing's units and not pixels.
    EXPECT_EQ(index["a"]["dot"], R"({"file": "a/dot.texels", "size": [20, 20], "trim": [4, 8, 8, 8],
                                     "slice": [0, 0, 0, 0], "opaque": false})"_json);
    // A sliced picture keeps its whole canvas, as does one with data-trim set to no; otherwise the
    // slice borders would no longer be measured from its edges.
    EXPECT_EQ(index["a"]["sliced"]["trim"], json({0, 0, 20, 20}));
    EXPECT_EQ(index["a"]["sliced"]["slice"], json({1, 2, 3, 4}));
    EXPECT_EQ(index["a"]["whole"]["trim"], json({0, 0, 20, 20}));
    EXPECT_EQ(index["a"]["solid"]["opaque"], true);
    EXPECT_EQ(index["b"]["again"], index["a"]["dot"]);
}

TEST_F(ContentBuilder, FillsFamiliesThroughNestedParts) {
    // A value given with the include wins over the row's own: the wide row says 9, but the bar is
    // 5 high.
    Write("art/_parts/bar.svg", R"(<?include rect height="5"?>)");
    // A placeholder inside a comment needs no value, or the build would report ${unused}. The
    // width falls back to 3 when the row leaves its cell empty, as the thin row does.
    Write("art/_parts/rect.svg", R"(<!-- ${unused} --><rect width="${width:-3}" height="${height}"/>)");
    Write("art/a/bars.svg.in", Svg("<?include ${part}?>"));
    // The cell under part chooses which part the template includes. A name with a folder, b/thin,
    // puts the sprite in another atlas than the one its table lies in.
    Write("art/a/bars.variants", "# Bars\nname | part | width | height\nwide | bar | 12 | 9\nb/thin | rect | | 9");
    Write("materials/m/bars.xml.in", R"(<material width="${width}"/>)");
    // Takes its rows from the other table and names each by the pattern after the bar, so the row
    // whose part is bar makes m_bar.xml with that row's width of 12.
    Write("materials/m/bars.variants", "@ ../../art/a/bars.variants | m_${part}");
    ASSERT_THAT(Run().errors, IsEmpty());

    EXPECT_EQ(Index()["a"]["wide"]["trim"], json({0, 0, 12, 5}));
    EXPECT_EQ(Index()["b"]["thin"]["trim"], json({0, 0, 3, 9}));
    EXPECT_EQ(ReadFile(Output("materials/m/m_bar.xml")), R"(<material width="12"/>)");
}

TEST_F(ContentBuilder, RemakesOnlyWhatChangedOrWentMissing) {
    Write("art/_parts/shape.svg", kSquare);
    Write("art/a/user.svg", Svg("<?include shape?>"));
    Write("art/a/other.svg", Svg(kSquare));
    Run();
    // The same text is written again, so at most the file's time differs, and that alone must not
    // cause work.
    Write("art/a/other.svg", Svg(kSquare));
    EXPECT_EQ(Run().made, 0);

    // Only the part changes and not the picture that includes it, so the builder has to follow
    // includes to know what is out of date.
    Write("art/_parts/shape.svg", R"(<rect width="20" height="20" fill="red"/>)");
    EXPECT_EQ(Run().made, 2);
    // No source changed here; the missing output alone must bring it back.
    remove(Output("atlases/a/other.png"));
    EXPECT_EQ(Run().made, 1);

    // A ledger that cannot be parsed counts as no ledger: everything is made again, nothing is
    // kept, and no error is reported.
    WriteFile(Output(".ledger.json"), "{\"cut short");
    const Report report = Run();
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_EQ(report.kept, 0);
}

TEST_F(ContentBuilder, RemovesOnlyItsOwnStaleFiles) {
    Write("art/a/old.svg", Svg(kSquare));
    // This file was not made by the builder, so it has to survive the clearing of stale output.
    WriteFile(Output("levels/level_0.bytes"), "level");
    Run();
    remove(Source("art/a/old.svg"));

    // Two output files go with the one source, and an atlas left without sprites leaves the index
    // too.
    EXPECT_EQ(Run().removed, 2);
    EXPECT_FALSE(exists(Output("atlases/a/old.png")));
    EXPECT_FALSE(Index().contains("a"));
    EXPECT_TRUE(exists(Output("levels/level_0.bytes")));
}

TEST_F(ContentBuilder, BlamesTheLineAtFaultOnEveryRunAndBuildsTheRest) {
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"art/_parts/part.svg", "<!-- two\nlines -->\n<g a=1/>", "part.svg:3: "},
        {"art/_parts/part.svg", "\n${colour}", "part.svg:2: ${colour} has no value"},
        {"art/_parts/part.svg", "<?include part?>", "part.svg:1: the part \"part\" includes itself"},
        {"art/a/x.svg", Svg("<?include part\n?>\n<?include lost?>"), "x.svg:3: there is no part \"lost\""},
        {"art/a/x.svg", Svg(""), "x.svg: the picture is blank"},
        {"art/a/x.svg", Svg(kSquare, R"(data-slice="1 2")"), "x.svg: the root's data-slice"},
        {"art/a/x.svg", Svg(kSquare, R"(data-trim="off")"), "x.svg: the root's data-trim"},
        {"art/a/x.svg", Svg(R"(<image href="flag:atlantis"/>)"), "x.svg: there is no flag \"atlantis\""},
        {"art/a/x.svg", Svg("<filter><feDropShadow/></filter>"), "x.svg: feDropShadow"},
        {"art/a/f.variants", "name\n\nrow | extra", "f.variants:3: 2 cells for 1 columns"},
        {"art/a/f.variants", "name\nrow\nrow", "f.variants:3: atlases/a/row.png is already made by"},
        {"art/a/f.variants", "name\n../row", "f.variants:2: "},
        {"art/a/aliases.txt", "ring = a/ring", "aliases.txt:1: there is no sprite a/ring"},
        {"layouts/panel.xml", "<a>\n<b></a>", "panel.xml:2: "},
    };
    for (const auto& [file, text, error] : cases) {
        SCOPED_TRACE(text);
        // Only the sources are cleared; the output and ledger of the case before stay, as they
        // would for someone correcting a file.
        remove_all(Source(""));
        Write("art/_parts/part.svg", kSquare);
        Write("art/a/f.svg.in", Svg("<?include part?>"));
        Write("art/a/f.variants", "name\nrow");
        Write("art/z/good.svg", Svg(kSquare));
        Write(file, text);
        // The second run changes nothing in the sources. If a failed file were recorded as done,
        // that run would pass over it and report nothing.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(Index().contains("z"));
    }
}

/// Every key with its own name for a text, last key first; `firstLines` stand in for the line of `game_score`.
std::string Language(std::string_view firstLines) {
    std::string source = fmt::format("{}\n", firstLines);
    // Stops before id 0, which is game_score, the key that the caller's lines supply. Reserved ids
    // get no line, and the builder must accept that without an error.
    for (size_t id = kLanguageKeyCount - 1; id > 0; --id) {
        if (!kLanguageKeyNames[id].starts_with("reserved_"))
            source += fmt::format("{0} = {0}\n", kLanguageKeyNames[id]);
    }
    return source;
}

TEST_F(ContentBuilder, NumbersTextsByKeyAndRefusesFaultyTranslations) {
    Write("text/en.txt", Language("game_score = {0} of {1}"));
    Write("text/fr.txt", Language("# A note\ngame_score = {1} = {0}"));
    ASSERT_THAT(Run().errors, IsEmpty());
    const std::string built = ReadFile(Output("Template/LanguageTemplate_fr.txt"));
    // Only the first equals sign parts key from text, so a later one stays in the text. A
    // translation may change the order of its placeholders, and the note above it takes up no line
    // in the result.
    EXPECT_THAT(built, testing::StartsWith("{1} = {0}\r\nhustle_flag_title\r\n"));
    // A text's position, counted from 0, is its key's number, although the source listed the keys
    // backwards.
    EXPECT_EQ(Split(built, '\n').at(212), "race_tutorial_des3");

    // English has {0} and {1}, so a translation that lacks one, brings in {2} or leaves a brace
    // open counts as different. A missing or empty text is reported without a line.
    const std::pair<const char*, const char*> cases[] = {
        {"", "fr.txt: no text for game_score"},
        {"game_score =", "fr.txt: no text for game_score"},
        {"game_score {0} {1}", "fr.txt:1: expected"},
        {"game_scores = {0} {1}", "fr.txt:1: unknown key"},
        {"game_score = {0} {1}\ngame_score = {0} {1}", "fr.txt:2: \"game_score\" is given twice"},
        {"game_score = {0}", "fr.txt:1: placeholders differ"},
        {"game_score = {0} {2}", "fr.txt:1: placeholders differ"},
        {"game_score = {0} {1} {", "fr.txt:1: placeholders differ"},
    };
    for (const auto& [lines, error] : cases) {
        Write("text/fr.txt", Language(lines));
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error))) << lines;
    }
}

TEST_F(ContentBuilder, WritesTablesWithoutCommentsAndRefusesShortRows) {
    // The comment and the blank line are dropped and lines end in CRLF. The other table has two
    // columns and one cell in its fourth line; that error must not keep this table from being
    // written.
    Write("tables/RobotsConfig.txt", "# A note\n1|60\n\n2|90");
    Write("tables/ShortTemplate.txt", "id|name\nint|text\nId|Name\n1");
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("ShortTemplate.txt:4: has 1 cells, not 2")));
    EXPECT_EQ(ReadFile(Output("Config/RobotsConfig.txt")), "1|60\r\n2|90\r\n");
}

TEST_F(ContentBuilder, RecordsTheSameBytesEachTimeAndBlamesFaultyRecipes) {
    // The name holds a space and a semicolon, which must reach the file's name unchanged. Pink
    // noise is random by nature, so equal bytes after a second recording show that the randomness
    // is fixed.
    Write("sound/a.sounds", "[a b;c]\nlength 0.3\ntempo 200\nplay koto 90 C E\nsynth 0.1 pinknoise");
    ASSERT_THAT(Run().errors, IsEmpty());
    const std::string first = ReadFile(Output("sounds/a b;c.ogg"));
    remove(Output("sounds/a b;c.ogg"));
    ASSERT_THAT(Run().errors, IsEmpty());
    // Compared inside EXPECT_TRUE so that a failure does not print the sound's bytes.
    EXPECT_TRUE(ReadFile(Output("sounds/a b;c.ogg")) == first);

    // A fault in one line names that line; one that shows only when the whole recipe is made names
    // the line of its [name]. In the sox case a shell would read "; true" as a second command that
    // succeeds and hides the failure, so the words must reach sox as plain arguments. The last
    // recipe runs without error and is caught by listening to the result.
    const std::pair<const char*, const char*> cases[] = {
        {"length 1", "a.sounds:1: a [name] must come first"},
        {"[a]\nlength long", "a.sounds:2: long is not a number"},
        {"[a]\nsynth 1 sine 440", "a.sounds:1: needs a length"},
        {"[a]\nuse a", "a.sounds:2: no recipe above"},
        {"[a]\ntempo 90\nplay kazoo 90 C", "a.sounds:3: there is no instrument kazoo"},
        {"[a]\nlength 1\ntempo 90\nplay koto 90 C ? E", "a.sounds:1: in the score: Error"},
        {"[a]\nlength 1\nsynth 1 sine 440 ; true", "a.sounds:1: sox failed"},
        {"[a]\nlength 1\nsynth 1 sine 440 vol 0", "a.sounds:1: the sound is silent"},
    };
    for (const auto& [recipe, error] : cases) {
        Write("sound/a.sounds", recipe);
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error))) << recipe;
    }
}

TEST(TileArt, NoTwoFacesOrSkinsAreAlike) {
    const std::pair<const char*, size_t> atlases[] = {
        {"atlas_0", 34}, {"atlas_1", 34}, {"atlas_constellation", 12}, {"atlas_tilebacktheme", 76}};
    for (const auto& [atlas, count] : atlases) {
        std::set<std::string> pictures;
        for (const Path& file : ListFiles(Path("content/atlases") / atlas)) {
            // Pictures with the same bytes fall together in the set, so the exact count shows both
            // that none are alike and that none are missing.
            if (file.extension() == ".texels") pictures.insert(ReadFile(file));
        }
        EXPECT_EQ(pictures.size(), count) << atlas;
    }
}

}  // namespace
}  // namespace lantern::content
