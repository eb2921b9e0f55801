/*
 * Lays out text in many scripts and checks its lines, characters, glyph quads and colours. Short
 * tests go through a Text component made by Label, while tests of long texts call LayOutText
 * directly. There the result of laying a text out in parts is held against LayOutTextInOnePiece,
 * and FirstDifference puts the first mismatch into words. Layouts count characters and strings
 * count bytes, so Characters translates between the two.
 */
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class TextTest : public EngineTest {
protected:
    static Text& Label(std::string text, std::string_view attributes = R"(size="900 300")") {
        Text& label = *Build(fmt::format(R"(<Text fontSize="50" {}/>)", attributes)).GetComponent<Text>();
        // Set from code and not through the markup, so that tags such as <color> reach the text
        // and are not read as layout elements.
        label.SetText(std::move(text));
        return label;
    }

    /// Of the quads from `first` up to `end`.
    static Rect Ink(Text& label, std::size_t first, std::size_t end) {
        // Bounds covers a whole mesh, so the wanted quads are copied into one of their own.
        Mesh part;
        const auto& vertices = label.GetMesh().vertices;
        // end may equal the number of quads, one past the last, so its address comes from data()
        // and not from an index. first must be a quad that exists.
        part.vertices.assign(&vertices[first * Mesh::kQuadVertices], vertices.data() + end * Mesh::kQuadVertices);
        return part.Bounds();
    }
};

TEST_F(TextTest, EveryScriptWrapsWithinItsBoxWithoutMissingGlyphs) {
    for (const char* text :
         {"Match two free tiles to clear them", "配对两张相同的牌即可将它们消除", "같은 타일 두 개를 맞추세요",
          "จับคู่ไพ่ที่เหมือนกันเพื่อนำออก", "दो समान टाइलों का मिलान करें", "طابق بلاطتين متماثلتين لإزالتهما"}) {
        // The box is narrow enough that each text has to wrap, also those in scripts that put no
        // spaces between words.
        Text& label = Label(text, R"(size="300 600")");
        const TextLayout& layout = label.Layout();
        EXPECT_GT(layout.lines.size(), 1u) << text;
        EXPECT_LE(layout.size.x, 300.1f) << text;
        EXPECT_FALSE(layout.missingGlyph || layout.IsCut() || layout.splitsWord) << text;
        // Each glyph has exactly one quad, which the other tests rely on when they pick quads by
        // glyph index.
        EXPECT_EQ(label.GetMesh().vertices.size(), layout.glyphs.size() * Mesh::kQuadVertices) << text;
    }
    EXPECT_TRUE(Label("\U0010FFFD").Layout().missingGlyph);
    // A byte that is not valid UTF-8 counts as one character and does not swallow or drop the
    // letter before it.
    EXPECT_EQ(Label("a\xFF").Layout().characters.size(), 2u);
}

TEST_F(TextTest, TallScriptsNeitherCollideNorCountAsCut) {
    for (const std::string line : {"ปู่ที่นี่", "हूँ ट्रॉफ़ी", "أُجْرِيَ"}) {
        // The same line stands twice, so the first half of the glyphs belongs to the upper line
        // and the second half to the lower.
        Text& label = Label(line + '\n' + line, R"(size="900 116" lineSpacing="0.7")");
        const std::size_t glyphs = label.Layout().glyphs.size();
        EXPECT_FALSE(label.Layout().IsCut()) << line;
        // Each quad has a clear margin of up to two pixels.
        EXPECT_GT(Ink(label, 0, glyphs / 2).min.y + 4, Ink(label, glyphs / 2, glyphs).max.y) << line;
    }
}

TEST_F(TextTest, ArabicRunsLeftwardsAndItsNumbersDoNot) {
    // Characters keep the order of the string: 0 to 4 are the letters, 5 is the space, 6 and 7 are
    // the digits. The number stands left of the word, yet its 1 stays left of its 2.
    const auto& characters = Label("مستوى 12").Layout().characters;
    EXPECT_GT(characters[0].left, characters[1].left);
    EXPECT_LT(characters[7].left, characters[4].left);
    EXPECT_LT(characters[6].left, characters[7].left);
}

TEST_F(TextTest, HanFormsFollowTheLanguage) {
    Text& label = Label("直");
    Fonts::SetLanguage("zh-CN");
    const SpriteRef chinese = label.GetMesh().Sprites().at(0);
    Fonts::SetLanguage("ja");
    // The label's text is untouched, so the change of language alone has to renew the mesh. Pixels
    // are compared because two different sprites could still show the same shape.
    EXPECT_NE(label.GetMesh().Sprites().at(0)->picture->rgba, chinese->picture->rgba);
}

TEST_F(TextTest, CountsWhatFitsAtEachSize) {
    Text& label = Label("one <color=#ff0000>two three</color> four", R"(size="170 60")");
    // Tags take no part in the count, but the space at which the line breaks does: 8 characters
    // are visible.
    EXPECT_EQ(label.Layout().visibleCharacters, CountCharacters("one two "));
    // A cut inside a tag closes it, so the shortened text is still well formed.
    EXPECT_EQ(label.FirstCharacters(7), "one <color=#ff0000>two</color>");
    EXPECT_FALSE(label.LayoutAt(24).IsCut());
    // At 70 not even one line fits into the height of 60. Nothing counts as visible, yet the
    // glyphs are still laid out.
    EXPECT_EQ(label.LayoutAt(70).visibleCharacters, 0);
    EXPECT_FALSE(label.LayoutAt(70).glyphs.empty());
}

TEST_F(TextTest, TagsColourGlyphsAndFadeWithTheText) {
    Text& label = Label("a<color=#ff0000>b<color=blue>c</color>d</color><e>");
    label.SetColor({0, 1, 0, 0.5f});
    const Color green{0, 1, 0, 0.5f};
    const Color red{1, 0, 0, 0.5f};
    std::vector<Color> colors;
    const auto& vertices = label.GetMesh().vertices;
    for (std::size_t i = 0; i < vertices.size(); i += Mesh::kQuadVertices) colors.push_back(vertices[i].color);
    // Seven quads: the inner </color> returns to red and the outer one to the label's green. The
    // unknown tag <e> is shown as three plain characters, and the label's alpha of 0.5 holds for
    // tagged glyphs too.
    EXPECT_EQ(colors, (std::vector{green, red, {0, 0, 1, 0.5f}, red, green, green, green}));
}

TEST_F(TextTest, AFittedLabelHoldsItsTextAndFollowsChanges) {
    SceneObject& object = Build(R"(<Text><SizeFitter horizontalFit="preferred" verticalFit="preferred"/></Text>)");
    Text& label = *object.GetComponent<Text>();
    // Empty text still has one line, so a fitted label does not lose its height.
    for (const auto& [text, lines] : {std::pair{"Level 12", 1u}, {"Daily reward\nfor you", 2u}, {"", 1u}}) {
        label.SetText(text);
        // The fitter works during the frame, so the object's size is compared after it.
        Frame();
        EXPECT_EQ(label.Layout().lines.size(), lines);
        EXPECT_FALSE(label.Layout().IsCut());
        EXPECT_NEAR(object.Size().x, label.Layout().size.x, 0.01f);
    }
}

/// The characters of `text` from `first` up to `end`.
std::string Characters(const std::string& text, int first, int end = std::numeric_limits<int>::max()) {
    // A character can take several bytes: in "直a" character 1 starts at byte 3.
    const std::size_t from = ByteOfCharacter(text, first);
    return text.substr(from, ByteOfCharacter(text, end) - from);
}

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

/// The game's texts in one language, one after another, each with its line breaks as spaces.
std::string GameTexts(const std::string& language) {
    const std::optional<std::string> file = ReadFile(LANTERN_SOURCE_DIR "/content/text/" + language + ".txt", 1 << 20);
    std::string texts;
    // value() throws when the file could not be read, so the test fails there and does not go on
    // with an empty text.
    std::istringstream lines(file.value());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find(" = ");
        if (line.starts_with('#') || equals == std::string::npos) continue;
        std::string value = line.substr(equals + 3);
        // The files write a line break as a backslash and an n; both characters give way to one
        // space.
        for (std::size_t at; (at = value.find("\\n")) != std::string::npos;) value.replace(at, 2, " ");
        texts += value + " ";
    }
    return texts;
}

/// Where the layout of `text` in parts first differs from that of one Pango layout of all of it; empty when nowhere.
std::string FirstDifference(const std::string& text, float width) {
    // Without truncation the lines below the 100-unit box stay in the layout, so the whole text is
    // compared and not just what shows.
    const TextStyle style{.fontSize = 50, .alignment = Alignment::UpperLeft, .truncate = false};
    const Rect box{{0, 0}, {width, 100}};
    const TextLayout parts = LayOutText(text, style, box);
    const TextLayout whole = LayOutTextInOnePiece(text, style, box);
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    // Runs to the longer of the two, so a line that one side lacks is reported by its number.
    for (std::size_t i = 0; i < std::max(parts.lines.size(), whole.lines.size()); ++i) {
        if (i >= parts.lines.size() || i >= whole.lines.size()) return fmt::format("line {}: missing on one side", i);
        const TextLayout::Line& got = parts.lines[i];
        const TextLayout::Line& want = whole.lines[i];
        // Ranges come before positions, because one different break moves every line after it and
        // would hide the cause.
        if (got.firstCharacter != want.firstCharacter || got.endCharacter != want.endCharacter) {
            return fmt::format("line {}: [{}, {}) \"{}\" against [{}, {}) \"{}\"", i, got.firstCharacter,
                               got.endCharacter, Characters(text, got.firstCharacter, got.endCharacter),
                               want.firstCharacter, want.endCharacter,
                               Characters(text, want.firstCharacter, want.endCharacter));
        }
        if (!near(got.left, want.left) || !near(got.width, want.width) || !near(got.top, want.top) ||
            !near(got.height, want.height)) {
            return fmt::format("line {}: at {} {}, {} by {}, against {} {}, {} by {}", i, got.left, got.top, got.width,
                               got.height, want.left, want.top, want.width, want.height);
        }
    }
    // Reached once all lines agree in range and position, so a difference found here lies in the
    // order, shaping or width within a line.
    for (std::size_t i = 0; i < whole.characters.size(); ++i) {
        const TextLayout::Character& got = parts.characters[i];
        const TextLayout::Character& want = whole.characters[i];
        if (!near(got.left, want.left) || !near(got.width, want.width) || got.rightToLeft != want.rightToLeft) {
            return fmt::format("character {} \"{}\": at {} by {}, against {} by {}", i, Characters(text, i, i + 1),
                               got.left, got.width, want.left, want.width);
        }
    }
    if (parts.splitsWord != whole.splitsWord) return "not the same words split";
    return {};
}

// Long texts are laid out a few lines at a time, and each line must still break, shape, order and stand where one
// layout of the whole text puts it.
TEST_F(TextTest, ALongTextLaysOutAsAWholeWould) {
    std::string words;
    // Every seventh word is Arabic and every third of the others "tiles", so direction changes
    // within most lines and the pattern repeats only after 21 words.
    for (int i = 0; i < 300; ++i) words += i % 7 == 0 ? "مرحبا " : i % 3 == 0 ? "tiles " : "go ";
    const std::vector<std::pair<std::string, std::string>> texts{
        {"Thai", GameTexts("th")},
        {"Chinese", GameTexts("cn")},
        {"Japanese", GameTexts("ja")},
        {"Arabic", GameTexts("ar")},
        {"Arabic words among Latin", words},
        {"one long word", std::string(2000, 'a')},
        {"brackets and numbers", Repeated("English words then عربي (نص) 12.5% ", 100)},
        {"Hebrew", Repeated("שלום לכולם, זהו משחק אריחים (גרסה 2.0) — \"בהצלחה\"! ", 60)},
        {"emoji",
         Repeated(
             "👨‍👩‍👧‍👦 🇯🇵🇫🇷🇧🇷 👍🏽👍🏿 ❤️‍🔥 1️⃣ 🏳️‍🌈",
             120)},
        {"emoji without spaces", Repeated("🇯🇵👨‍👩‍👧🇫🇷👍🏽", 300)},
        {"spaces before CR LF", Repeated(Repeated("word ", 9) + "\r\n", 60)},
        {"spaces before LF", Repeated(Repeated("word ", 9) + "\n", 60)},
        {"spaces before CR", Repeated(Repeated("word ", 9) + "\r", 60)},
        {"spaces before a paragraph separator", Repeated(Repeated("word ", 9) + "\u2029", 60)},
        // A paragraph that starts with a mark is shaped after the delimiter before it, and shows no dotted circle.
        {"marks that start paragraphs", Repeated("\u0E48ให้ ไม่มีตาเดิน? สับไพ่เลย\n\u0651ها شيء وكان\n", 40)},
        // Neutral paragraphs read as the paragraph before them, and those at the start as the first strong letter.
        {"neutral paragraphs",
         "(12) 3.5%\n" + Repeated("نص عربي طويل\n12 (34)\n" + Repeated("word ", 40) + "\n\n- 5 -\n", 20)},
    };
    for (const auto& [name, text] : texts) {
        // A short text could fit into a single part, and the comparison would then say nothing
        // about the joints.
        ASSERT_GE(CountCharacters(text), name == "Thai" ? 3000 : 1000) << name;
        // Each width puts the breaks at other characters, so the parts meet at other places in the
        // text.
        for (const float width : {150.0f, 200.0f, 290.0f, 430.0f, 760.0f}) {
            EXPECT_EQ(FirstDifference(text, width), "") << name << " at " << width;
        }
    }
}

TEST_F(TextTest, ManyParagraphsKeepTheirLines) {
    for (const std::string_view end : {"\n", "\r\n", "\r", "\u2029"}) {
        std::string text;
        for (int i = 0; i < 400; ++i) text += std::to_string(i).append(end);
        const TextLayout layout = LayOutText(text, {.fontSize = 50, .truncate = false}, {{0, 0}, {600, 100}});
        // Every number is followed by a delimiter, so an empty line comes after the last one: 400
        // + 1.
        ASSERT_EQ(layout.lines.size(), 401u) << end;
        // The delimiter belongs to neither line's range, whether it is one character or two.
        EXPECT_EQ(Characters(text, layout.lines[399].firstCharacter, layout.lines[399].endCharacter), "399") << end;
        EXPECT_EQ(layout.lines[400].firstCharacter, CountCharacters(text)) << end;
    }
    // A line that ends where a stretch would be cut, between the two characters that end it.
    const std::string split = std::string(255, 'x') + "\r\nb";
    // Binding a reference to a member of the temporary keeps the whole layout alive to the end of
    // the scope.
    const auto& lines = LayOutText(split, {.fontSize = 50, .truncate = false}, {{0, 0}, {600, 100}}).lines;
    // Reads from the last x to the end of the text, which shows that CR and LF are neither lost
    // nor taken for two breaks.
    EXPECT_EQ(Characters(split, lines.end()[-2].endCharacter - 1, lines.back().endCharacter), "x\r\nb");
    // Only the lines that show are broken, and the characters after them are still counted.
    const TextLayout shown = LayOutText(std::string(30000, 'a') + "\nb", {.fontSize = 50}, {{0, 0}, {600, 130}});
    EXPECT_EQ(shown.lines.size(), 2u);
    // 30000 letters, the line break and the b.
    EXPECT_EQ(shown.characters.size(), 30002u);
    EXPECT_EQ(shown.visibleCharacters, shown.lines[1].endCharacter);
}

TEST_F(TextTest, APileOfMarksStaysOnItsLetter) {
    const std::string marks = "a" + Repeated("\u0301", 40000) + "b";
    const TextLayout layout = LayOutText(marks, {.fontSize = 50}, {{0, 0}, {600, 300}});
    ASSERT_EQ(layout.characters.size(), 40002u);
    EXPECT_FALSE(layout.IsCut() || layout.missingGlyph);
    // The marks may not each cost a glyph: 40000 of them on one letter are held to a few dozen.
    EXPECT_LE(layout.glyphs.size(), 40u);
    EXPECT_TRUE(layout.characters[40001].caretStop);
    // The caret cannot stop among the marks, only at the next letter.
    EXPECT_FALSE(layout.characters[30000].caretStop);
    EXPECT_GT(layout.characters[40001].left, layout.characters[0].left);
}

TEST_F(TextTest, GlyphsAreDrawnAtLeastAsLargeAsTheyAreShown) {
    Text& label = Label("H");
    for (const float scale : {0.6f, 1.0f, 1.1f, 3.0f}) {
        label.Object().SetScale(scale);
        const Mesh& mesh = label.GetMesh();
        // Divides the sprite's height in pixels by the height at which it is shown, the mesh being
        // in the label's own units before scaling. A glyph shown 50 pixels high must come from a
        // sprite of about 50 to 71 pixels, so it is never enlarged noticeably and wastes little
        // space.
        const float oversampling = mesh.Sprites()[0]->size.y / (mesh.Bounds().Height() * scale);
        EXPECT_GT(oversampling, 0.99f);
        EXPECT_LT(oversampling, 1.42f);
    }
}

}  // namespace
}  // namespace lantern
