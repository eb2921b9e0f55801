/*
 * Layouts written as XML are built into a scene, drawn off screen and checked pixel by pixel. The
 * fixture first writes a small content folder of atlases, shaders and materials, then restarts the
 * engine on it. A test builds objects, calls Draw() to advance a frame, render it and read the
 * framebuffer back into shot, and then asks At() for the colour at a world point. Since shot is
 * overwritten by the next Draw(), a picture that is to be compared later has to be copied first.
 * Beyond colours, tests watch draw calls, texture memory and logged faults.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TexelFile.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// Pixels are made row by row from the top. With width 40, i = 830 asks colorAt for column 30 of
// row 20.
template <class Painter>
Picture Paint(int width, int height, Painter colorAt) {
    Picture picture{width, height};
    for (int i = 0; i < width * height; ++i) {
        const Rgba color = colorAt(i % width, i / width);
        picture.rgba.insert(picture.rgba.end(), color.begin(), color.end());
    }
    return picture;
}

SpriteRef Solid(int side, Rgba color) {
    return Sprite::FromPicture(Paint(side, side, [&](int, int) { return color; }));
}

// Each channel may be off by 2, which leaves room for rounding in blending and scaling. The
// arithmetic is done in int, so 0 - 2 and 255 + 2 don't wrap as bytes would.
auto Is(Rgba color) {
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    return testing::ElementsAre(near(color[0]), near(color[1]), near(color[2]), near(color[3]));
}

/// A screen of 200 x 200 units and pixels, letterboxed in a wider framebuffer, with content of its own.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Texels quarters = Texels::Clear(40, 40);
        // i / 800 is 0 for the upper 20 rows and 1 for the lower, and i % 40 / 20 is 0 on the left
        // and 1 on the right. So i = 830 gives 1 * 2 + 1 = 3, white at the bottom right. Four
        // distinct corners make a flip, a turn or a wrong crop show up in a probe.
        for (int i = 0; i < 40 * 40; ++i)
            quarters.texels[i] = std::array{kRed, kGreen, kBlue, kWhite}[i / 800 * 2 + i % 40 / 20];
        Ship("atlases/quarters.texels", TexelFile::Encode(quarters));
        Texels plate = Texels::Clear(160, 160);
        // Green fills columns 30 to 159 of rows 8 to 119 and the rest stays clear, so the margins
        // differ from side to side and a mirrored plate covers another area.
        for (int y = 8; y < 120; ++y) std::fill_n(&plate.texels[y * 160 + 30], 130, kGreen);
        Ship("atlases/plate.texels", TexelFile::Encode(plate));
        // The first 60 bytes make a file that exists but ends early. "lost" in the index below has
        // no file at all.
        Ship("atlases/cut.texels", TexelFile::Encode(quarters).substr(0, 60));
        // "trimmed" is 80 wide, but its pixels fill just the right half, from 40 on. The 4 x 4
        // centre of "sliced" begins at 22, inside the white quarter, so a stretched centre is
        // white.
        Ship("atlases/index.json", R"({"a": {
            "quarters": {"file": "quarters.texels", "size": [40, 40], "trim": [0, 0, 40, 40], "opaque": true},
            "trimmed": {"file": "quarters.texels", "size": [80, 40], "trim": [40, 0, 40, 40]},
            "sliced": {"file": "quarters.texels", "size": [40, 40], "trim": [0, 0, 40, 40], "slice": [22, 22, 4, 4]},
            "plate": {"file": "plate.texels", "size": [160, 160], "trim": [0, 0, 160, 160], "slice": [40, 9, 9, 50]},
            "cut": {"file": "cut.texels", "size": [40, 40], "trim": [0, 0, 40, 40]},
            "lost": {"file": "lost.texels", "size": [40, 40], "trim": [0, 0, 40, 40]}}})");
        // The leading newline puts the undeclared name on the second line, which is the line
        // number the fault is expected to carry.
        Ship("shaders/broken.frag", "\nvoid main() { fragColor = nonsense; }");
        // The picture is mirrored left to right and darkened by _Level, where 0 leaves it as it
        // is. With _Masked the mask replaces that colour. Adding 1.0 to the coordinates finds the
        // same texel only if the mask repeats; clamped, it would read the mask's edge.
        Ship("shaders/mirror.frag", R"(uniform float _Level; uniform sampler2D _Mask;
            void main() {
                fragColor = SampleSprite(vec2(1.0 - vUv0.x, vUv0.y)) * vec4(vec3(1.0 - _Level), 1.0) * vColor;
            #ifdef _Masked
                fragColor = texture(_Mask, vUv0.xy + 1.0);
            #endif
            })");
        Ship("materials/m/tint.xml", R"(<material><color name="_Color" value="#00f"/></material>)");
        Ship("materials/m/mirror.xml",
             R"(<material shader="mirror"><texture name="_Mask" value="trimmed"/></material>)");
        options.contentFolder = content.Path();
        options.device.screenSize = viewport.Size();
        Restart();
        Scene::Instance().SetReferenceResolution(viewport.Size(), 1);
    }

    // The stream is a temporary, so it is flushed and closed before Ship() returns and the bytes
    // can be read straight away.
    void Ship(const std::string& path, const std::string& bytes) const {
        const std::filesystem::path file = content.Path() + '/' + path;
        create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // ReadPixels takes the whole 240 x 200 framebuffer rather than the viewport, so that At() can
    // also look at the bars beside it.
    void Draw() {
        Frame();
        renderer.Draw(viewport, context.Viewport().Size());
        shot = renderer.ReadPixels(context.Viewport());
    }

    /// The pixel at a point of the world.
    std::array<int, 4> At(int x, int y) const {
        // Rows in shot run downwards and world y runs upwards, with the world's origin at column
        // 120. At(-49, 49) reads row 50, column 71. The viewport spans x from -100 to 99, so -101
        // lies in the left bar. A point outside the picture's bytes makes at() throw.
        const std::uint8_t* pixel = &shot.rgba.at(4 * ((99 - y) * shot.width + 120 + x));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    TemporaryFolder content;
    const Rect viewport{{20, 0}, {220, 200}};
    // Declared before the renderer, the context is made first and destroyed last, so it exists for
    // the renderer's whole life.
    OffscreenContext context{{240, 200}};
    Renderer renderer;
    Picture shot;
};

TEST_F(DrawingTest, LayoutsComeOutAsPixels) {
    struct Probe {
        int x, y;
        Rgba color;
    };
    // An object without a size is 100 x 100, so it covers -50 to 49 and x = 50 is already black.
    // Probes sit close to the edges they check. The radial fill of 0.375 sweeps 135 degrees
    // clockwise from the top: (40, -20) at about 117 degrees is filled, (20, -40) at about 153 is
    // not. Blue with alpha 0x88 = 136 over red leaves 255 - 136 = 119 of the red. The covering
    // "trimmed" grows to 80 x 40 and is cut at 20, which is why x = 25 is black.
    const std::vector<std::pair<std::string, std::vector<Probe>>> cases{
        {R"(<Image sprite="quarters"/>)", {{-49, 49, kRed}, {49, 49, kGreen}, {-50, -50, kBlue}, {50, 0, kBlack}}},
        {R"(<Image sprite="quarters" size="8"/>)", {{-4, 3, kRed}, {3, -4, kWhite}}},
        {R"(<Image sprite="quarters" rotation="90"/>)", {{-25, 25, kGreen}}},
        {R"(<Image sprite="trimmed" nativeSize="true"/>)", {{-10, 10, kBlack}, {10, 10, kRed}, {45, 10, kBlack}}},
        {R"(<SpriteRenderer sprite="quarters" scale="200"/>)", {{-38, 38, kRed}, {-42, 38, kBlack}}},
        {R"(<Image sprite="sliced" type="sliced" size="160"/>)", {{-65, 65, kRed}, {-50, 50, kWhite}}},
        {R"(<Image sprite="quarters" size="160 40" preserveAspect="true"/>)", {{-15, 9, kRed}, {-25, 9, kBlack}}},
        {R"(<Image sprite="trimmed" size="40" cover="true"/>)", {{15, 9, kRed}, {25, 9, kBlack}}},
        {R"(<Image sprite="quarters" type="filled" fillAmount="0.6"/>)", {{8, 9, kGreen}, {12, 9, kBlack}}},
        {R"(<Image type="filled" fillMethod="vertical" fillReversed="true" fillAmount="0.2"/>)",
         {{0, 35, kWhite}, {0, 25, kBlack}}},
        {R"(<Image sprite="quarters" type="filled" fillMethod="radial" fillAmount="0.375"/>)",
         {{47, 47, kGreen}, {40, -20, kWhite}, {20, -40, kBlack}, {-20, 20, kBlack}}},
        {R"(<Image color="#f00"><Image name="b" color="#00f8"/></Image>)", {{0, 0, {119, 0, 136, 255}}}},
        {R"(<Image color="#f00"><Image name="b" color="#00f" blend="additive"/></Image>)",
         {{0, 0, {255, 0, 255, 255}}}},
        {R"(<Image color="#f00" sortingOrder="1"><Image name="b"/></Image>)", {{0, 0, kRed}}},
        {R"(<Image size="300"><CanvasGroup alpha="0.5"/></Image>)", {{0, 0, {128, 128, 128, 255}}, {-101, 0, kBlack}}},
        // An overlay is drawn after its layer's later children; without a layer, in its place.
        {R"(<Object><OverlayLayer/><Image name="r" color="#f00"><Image name="o" size="20" color="#0f0"><Overlay/></Image></Image>
            <Image name="b" size="60" color="#00f"/></Object>)",
         {{0, 0, kGreen}, {20, 0, kBlue}, {40, 40, kRed}}},
        {R"(<Object><Image name="r" color="#f00"><Image name="o" size="20" color="#0f0"><Overlay/></Image></Image>
            <Image name="b" size="60" color="#00f"/></Object>)",
         {{0, 0, kBlue}}},
        {R"(<Mask size="20" pos="50 0"><Image name="b" size="300"/></Mask>)", {{40, 9, kWhite}, {39, 9, kBlack}}},
        {R"(<Image><Shadow effectColor="#0f0" effectDistance="9 -9"/></Image>)", {{0, 0, kWhite}, {55, -55, kGreen}}},
        {R"(<Image material="m/tint"/>)", {{0, 0, kBlue}}},
        {R"(<Image sprite="quarters" material="m/mirror"/>)", {{-25, 25, kGreen}, {25, -25, kBlue}}},
    };
    for (const auto& [xml, probes] : cases) {
        SceneObject& object = Build(xml);
        Draw();
        for (const auto& [x, y, color] : probes) EXPECT_THAT(At(x, y), Is(color)) << xml << " at " << x << ", " << y;
        // Each layout has to go before the next is built, or it would show behind it.
        object.Destroy();
    }
}

TEST_F(DrawingTest, FollowsChangesToColourSizeAndModifiers) {
    SceneObject& object = Build(R"(<Image size="20"><Shadow effectColor="#0f0" effectDistance="60 0"/></Image>)");
    Draw();
    object.GetComponent<Image>()->SetColor({1, 0, 0, 1});
    Draw();
    EXPECT_THAT(At(0, 0), Is(kRed));
    // At size 20 the shadow spans x 50 to 70 and y -10 to 10, and (75, 15) is outside. At size 40
    // it spans 40 to 80 and -20 to 20, so the probe turns green only if the shadow is rebuilt too.
    object.SetSize({40, 40});
    Draw();
    EXPECT_THAT(At(75, 15), Is(kGreen));
    // The Shadow is the last component in the layout, so back() is the one removed.
    object.Components().back()->Remove();
    Draw();
    EXPECT_THAT(At(75, 15), Is(kBlack));
}

TEST_F(DrawingTest, ACoveredViewportLeavesTheRestOfTheFramebufferBlack) {
    Build(R"(<Image size="1000"/>)");
    Frame();
    // This first drawing uses the full framebuffer as its viewport and leaves white where the bars
    // will be. The letterboxed Draw() that follows must blacken them again.
    renderer.Draw(context.Viewport());
    Draw();
    for (const auto& [x, y, color] : {std::tuple{0, 0, kWhite}, {-101, 0, kBlack}, {101, -99, kBlack}}) {
        EXPECT_THAT(At(x, y), Is(color)) << x << ", " << y;
    }
}

TEST_F(DrawingTest, TheFirstFramesShowTheSamePixels) {
    // The first frame blends even what is opaque, and the second has the driver finish its way of drawing that.
    Build(R"(<Image color="#f00" size="300"><Image name="b" sprite="quarters" size="150"/></Image>)");
    std::vector<Picture> frames;
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        frames.push_back(shot);
    }
    // These probes read the third frame, and the exact comparisons below carry the result over to
    // the other two. The inner image ends at 75, so -74 is its red quarter and -76 the red parent;
    // a seam between them would show as another colour.
    EXPECT_THAT(At(-74, 74), Is(kRed));
    EXPECT_THAT(At(-76, 74), Is(kRed));
    EXPECT_THAT(At(74, -74), Is(kWhite));
    EXPECT_EQ(frames[0].rgba, frames[1].rgba);
    EXPECT_EQ(frames[1].rgba, frames[2].rgba);
}

TEST_F(DrawingTest, SkipsWhatIsHiddenButNotWhatShowsThrough) {
    // The parent has another material than its cover, so drawing both would take more than one
    // call. A single call shows that the parent was left out beneath an opaque sprite of the same
    // size.
    SceneObject& object = Build(R"(<Image material="m/mirror" size="200" color="#0f0">
        <Image name="Cover" sprite="quarters" size="200"/></Image>)");
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), 1);
    // Turned by 45 degrees, the cover no longer reaches the corners, and the parent must be drawn
    // again to show there.
    object.Child(0).SetRotation(45);
    Draw();
    EXPECT_THAT(At(95, 95), Is(kGreen));
}

TEST_F(DrawingTest, CuttingAwayWhatIsCoveredChangesNoPixel) {
    Build(R"(<Image sprite="quarters" size="190"/>)");
    // The covers vary what decides the hidden area: fractional edges, mirroring, slices, partial
    // fills, additive blending, rotation and masks. The image of size 190 stays behind them
    // throughout.
    for (const char* xml : {
             R"(<Image name="a" sprite="plate" size="171.3" pos="0.5 3.3"/>)",
             R"(<Image name="a" sprite="plate" size="80" pos="-60.2 -50.7"/>)",
             R"(<Image name="a" sprite="plate" size="170" scale="-1 -1"/>)",
             R"(<Image name="a" sprite="plate" size="180.5" type="sliced"/>)",
             R"(<Image name="a" sprite="plate" size="180" type="filled" fillAmount="0.7"/>)",
             R"(<Image name="a" sprite="plate" size="180" blend="additive"/>)",
             R"(<Image name="a" size="150" rotation="10"/>)",
             R"(<Mask name="a" size="120.6"><Image name="b" size="300"/></Mask>)",
         }) {
        SceneObject& cover = Build(fmt::format("<CanvasGroup>{}</CanvasGroup>", xml));
        Draw();
        const Picture cut = shot;
        // This looks the same, but hides nothing.
        cover.GetComponent<CanvasGroup>()->alpha = 0.9999f;
        Draw();
        EXPECT_TRUE(std::ranges::equal(cut.rgba, shot.rgba, [](int a, int b) { return std::abs(a - b) <= 2; })) << xml;
        cover.Destroy();
    }
}

TEST_F(DrawingTest, MaterialsKeepTheirOwnPropertiesAndKeywords) {
    const MaterialRef dimmed = Material::Load("M", "Mirror")->Copy();
    // The value goes into a copy, so the second image, which uses the loaded material, must stay
    // white. 255 * (1 - 0.5) is 127.5, hence the 128 expected at the left.
    dimmed->SetFloat("_Level", 0.5f);
    Build(R"(<Image pos="-50 0"/>)").GetComponent<Image>()->SetMaterial(dimmed);
    Build(R"(<Image pos="50 0" material="m/mirror"/>)");
    Draw();
    EXPECT_THAT(At(-50, 0), Is({128, 128, 128, 255}));
    EXPECT_THAT(At(50, 0), Is(kWhite));
    dimmed->SetKeyword("_Masked", true);
    Draw();
    // (-75, 25) is a quarter of the way in from the left and top of the image at -50, which is red
    // in the mask. The copy must therefore have kept the _Mask texture of the material it came
    // from.
    EXPECT_THAT(At(-75, 25), Is(kRed));
}

TEST_F(DrawingTest, BrokenShadersAndPicturesAreReportedOnce) {
    Build(R"(<Image/>)").GetComponent<Image>()->SetMaterial(Material::FromShader("broken"));
    Build(R"(<Image sprite="lost"/>)");
    Build(R"(<Image sprite="cut" size="40"/>)");
    Draw();
    // A second frame meets the same three failures again, and the list below must still hold one
    // fault for each.
    Draw();
    EXPECT_THAT(At(0, 0), Is(kWhite));
    EXPECT_THAT(Logger::TakeFaults(),
                testing::ElementsAre(testing::HasSubstr("lost.texels"), testing::HasSubstr("cut.texels"),
                                     testing::HasSubstr("broken.frag: 0:2")));
}

TEST_F(DrawingTest, MemoryStaysBoundedAndOneBatchWhileSpritesComeAndGo) {
    // One frame is drawn before measuring, so that what the renderer sets up for an empty scene is
    // part of the baseline.
    Draw();
    const std::size_t atStart = renderer.TextureBytes();
    Build(R"(<Image sprite="quarters" size="40" pos="-60 0"/>)");
    auto& changing = *Build("<Image size='600' pos='290 0'/>").GetComponent<Image>();
    // Holding each sprite keeps it alive, so memory can stay level only if the renderer itself
    // lets go of pictures it no longer draws. At four bytes a pixel, 36 pictures of 600 x 600 come
    // to about 52 MB.
    std::vector<SpriteRef> held;
    for (std::uint8_t i = 0; i < 36; ++i) {
        // The largest value is 35 * 7 = 245, so the cast loses nothing and each sprite has a red
        // of its own. A stale picture would fail the probe for all but neighbouring steps.
        const Rgba color{static_cast<std::uint8_t>(i * 7), 0, 0, 255};
        changing.SetSprite(held.emplace_back(Solid(600, color)));
        Draw();
        ASSERT_THAT(At(0, 0), Is(color));
        ASSERT_THAT(At(-50, 10), Is(kGreen));
        ASSERT_EQ(renderer.DrawCalls(), 1);
    }
    EXPECT_EQ(renderer.TextureBytes(), atStart);
    for (int i = 0; i < 8; ++i) {
        changing.SetSprite(held.emplace_back(Solid(1200, kBlue)));
        Draw();
    }
    EXPECT_THAT(At(0, 0), Is(kBlue));
    // One picture of 1200 x 1200 takes 5.76 million bytes and 6 << 20 is about 6.29 million, so at
    // most one of the eight may remain.
    EXPECT_LE(renderer.TextureBytes(), atStart + (6 << 20));
}

}  // namespace
}  // namespace lantern
