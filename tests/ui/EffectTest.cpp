/*
 * Checks what the interface's effects do to vertices, materials and rotation. Mesh effects are
 * built from a line of layout and run on a single quad through `Modified`, or on a real text, and
 * the vertices are compared with sums done by hand. The last test instead draws a gallery layout
 * offscreen and looks at its materials.
 */
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "support/UiTest.h"
#include "ui/effects/CustomEffect.h"
#include "ui/effects/TestOutline.h"
#include "ui/widgets/ImgLightCircle.h"
#include "ui/widgets/TextBase.h"

namespace lantern {
namespace {

using testing::SizeIs;

constexpr std::size_t kQuad = Mesh::kQuadVertices;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class EffectTest : public UiTest {
protected:
    /// A quad that shows its whole sprite, after the effect.
    static std::vector<UIVertex> Modified(std::string_view effect, const Rect& quad = {{0, 0}, {100, 50}}) {
        // The vertices run top left, top right, bottom right, bottom right, bottom left, top left.
        // So 0 and 3 are opposite corners, and 4 is the corner at the origin of the default quad.
        Mesh mesh;
        mesh.AddQuad(quad, Color::White());
        Make<MeshModifier>(effect).ModifyMesh(mesh);
        return mesh.vertices;
    }
};

TEST_F(EffectTest, AnOutlineIsARingOfCopiesBehindTheText) {
    for (const auto& [distance, copies] : {std::pair(0, 1), {1, 3}, {6, 9}, {100, 12}}) {
        const auto vertices = Modified(fmt::format(R"(<TestOutline effectDistance="{}"/>)", distance));
        EXPECT_THAT(vertices, SizeIs(kQuad * (copies + 1)));
        EXPECT_EQ(vertices.front().position, Vec2(distance, 50));
        // The unmoved original comes last, so it is drawn over its copies. The first copy lies
        // straight to the right.
        EXPECT_EQ(vertices.back().position, Vec2(0, 50));
        EXPECT_EQ(vertices.back().color, Color::White());
    }
    const auto faded = Modified(R"(<TestOutline effectDistance="6" effectColor="#f00" gradualColor="#00f"/>)");
    EXPECT_EQ(faded[0].color, kBlue);
    EXPECT_EQ(faded[4].color, kRed);
    // Vertex 4 started at (0, 0), so its position is the copy's offset alone. The second of 9
    // copies lies at 360 / 9 = 40 degrees, which is 0.698 radians.
    EXPECT_NEAR(std::atan2(faded[kQuad + 4].position.y, faded[kQuad + 4].position.x), 0.698, 0.001);
}

TEST_F(EffectTest, AGradientAddedLastStillLeavesTheShadowItsColour) {
    auto& text = Make<TextBase>(R"(<TextBase name="T" text="H" shadow="#000" gradient="#f00 #00f"/>)");
    const auto& vertices = text.GetMesh().vertices;
    // One letter makes one quad, and its shadow comes before it. The gradient colours only the
    // letter.
    ASSERT_THAT(vertices, SizeIs(2 * kQuad));
    EXPECT_EQ(vertices[0].color, Color::Black());
    EXPECT_EQ(vertices[kQuad].color, kRed);
    EXPECT_EQ(vertices[kQuad + 4].color, kBlue);
}

TEST_F(EffectTest, QuadsGrowByTheOutlineAndTheirTextureWithThem) {
    const auto grown = Modified(R"(<CustomEffect EnableOutline="true" OutlineWidth="10"/>)");
    EXPECT_EQ(grown[0].position, Vec2(-10, 60));
    EXPECT_EQ(grown[3].position, Vec2(110, -10));
    // Texture coordinates grow in proportion to the 100 by 50 quad: -10 / 100 = -0.1 and 60 / 50 =
    // 1.2 at the top left, 110 / 100 = 1.1 and -10 / 50 = -0.2 at the bottom right.
    EXPECT_FLOAT_EQ(grown[0].uv0.x, -0.1f);
    EXPECT_FLOAT_EQ(grown[0].uv0.y, 1.2f);
    EXPECT_FLOAT_EQ(grown[3].uv0.x, 1.1f);
    EXPECT_FLOAT_EQ(grown[3].uv0.y, -0.2f);

    const auto plain = Modified(R"(<CustomEffect OutlineWidth="10" EnableGradient="true" EnableUnderline="true"/>)");
    ASSERT_THAT(plain, SizeIs(kQuad));
    EXPECT_EQ(plain[0].position, Vec2(0, 50));
    EXPECT_EQ(plain[0].color, Color::White());
    EXPECT_EQ(plain[0].uv1, Vec4(0, 0, 1, 1));
}

TEST_F(EffectTest, EachLineWithWordsGetsABand) {
    auto& text = Make<TextBase>(R"(<TextBase name="T" text="abc&#10;&#10;d" size="900 900">
        <CustomEffect EnableUnderline="true" EnableGradient="true" UnderlineHeight="4"/></TextBase>)");
    Frame();
    const auto& vertices = text.GetMesh().vertices;
    // Four letters and two bands, as the empty middle line gets none. The bands follow the
    // letters, so the first starts at 4 * kQuad.
    ASSERT_THAT(vertices, SizeIs((4 + 2) * kQuad));
    EXPECT_EQ(vertices[0].color, kRed);
    EXPECT_EQ(vertices[4].color, kBlue);
    const UIVertex* band = &vertices[4 * kQuad];
    EXPECT_EQ(band[0].uv0.z, 7);
    EXPECT_NEAR(band[2].position.x - band[0].position.x, text.Layout().lines[0].width, 0.01);
    EXPECT_NEAR(band[0].position.y - band[2].position.y, 4, 0.01);
    EXPECT_TRUE(text.GetMaterial()->IsKeywordEnabled("_EnableVertexColorMode"));
}

TEST_F(EffectTest, AQuadWithoutExtentGivesFiniteVertices) {
    for (const char* effect : {"<ReconstructUV/>", "<FontGradient/>", "<TestOutline/>",
                               R"(<CustomEffect EnableOutline="true" OutlineWidth="2"/>)"}) {
        for (const UIVertex& vertex : Modified(effect, {{5, 5}, {5, 5}})) {
            // An infinity or a NaN, as a division by the zero extent would give, survives
            // addition, so checking one sum covers its parts.
            const Vec4 sum = vertex.uv0 + vertex.uv1;
            EXPECT_TRUE(std::isfinite(sum.x + sum.y + vertex.color.r + vertex.position.x)) << effect;
        }
    }
    EXPECT_EQ(Vec2(Modified("<ReconstructUV/>", {{20, 20}, {30, 90}})[1].uv1), Vec2(1, 1));
}

TEST_F(EffectTest, TheLightCircleResumesWhereItPaused) {
    auto& circle = *Instantiate<ImgLightCircle>("imglightcircle");
    circle.PauseRotateAnimation();
    for (int run = 0; run < 2; ++run) {
        circle.PlayRotateAnimation();
        Wait(1);
        circle.PauseRotateAnimation();
        Wait(1);
    }
    // Two seconds of play turn it 24 degrees each. Turning on through the pauses would give 96,
    // and starting over on each run 24.
    EXPECT_NEAR(circle.Object().Rotation(), 48, 1);
}

/// A shader that does not compile is a fault, which fails the test.
TEST_F(EffectTest, TheGalleryDrawsAndFlashesAreSharedWhileDissolvesAreNot) {
    SceneObject& gallery = Build(ReadFile(LANTERN_SOURCE_DIR "/tests/ui/gallery.xml", 1 << 20).value());
    Frame();
    const OffscreenContext context(Device::Current().screenSize);
    Renderer().Draw(context.Viewport());

    EXPECT_EQ(Material::Load("effects", "flash")->GetFloat("_Offset"), 0.5f);
    // The loaded dissolve material keeps 0 while the gallery's object draws with its own copy at
    // 0.45. The flash value above shows in the loaded material itself.
    EXPECT_EQ(Material::Load("effects", "dissolve")->GetFloat("_DissolveRange"), 0);
    EXPECT_EQ(gallery.Find("Dissolve")->GetComponent<Graphic>()->GetMaterial()->GetFloat("_DissolveRange"), 0.45f);
}

}  // namespace
}  // namespace lantern
