// Everything that the catalogue names must be in the built content, and must be something to see or hear.

#include <algorithm>
#include <set>

#include <pango/pangocairo.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "core/config/ResourceNames.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TexelFile.h"
#include "engine/text/FontLibrary.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using namespace testing;
using Kind = ResourceNames::Kind;

class ShippedAssetsTest : public CoreTest {
protected:
    /// Calls `check` with the bundle and the name of each asset of `kind`.
    static void ForEach(Kind kind, const auto& check) {
        int count = 0;
        for (const auto& bundle : ResourceNames::Bundles()) {
            if (bundle.AssetKind != kind) continue;
            for (const std::string& name : bundle.Assets) {
                // The checks are shared lambdas, so a failure would point to the same line for
                // each asset; the trace adds which bundle and name it was.
                SCOPED_TRACE(bundle.BundleName + "/" + name);
                check(bundle.BundleName, name);
                ++count;
            }
        }
        // Without this, a kind that the catalogue no longer holds would pass with nothing checked.
        EXPECT_GT(count, 0);
    }
};

TEST_F(ShippedAssetsTest, EverySpriteLoadsAndShowsSomething) {
    std::set<std::string> seen;
    ForEach(Kind::Sprite, [&](const std::string& atlas, const std::string& name) {
        const SpriteRef sprite = Resources::LoadSprite(atlas, name);
        // A failed ASSERT returns from the lambda only, so the loop in ForEach still goes on to
        // the remaining sprites.
        ASSERT_TRUE(sprite);
        // Sprites can share one picture file. It is read and counted for the first of them only;
        // the later ones need only load.
        if (!seen.insert(sprite->file).second) return;
        const std::vector texels = TexelFile(sprite->file).ReadPicture().texels;
        // More than a fiftieth of the texels must have a fourth component of 32 or more. A picture
        // of 100 by 100 has 10,000 texels, so it needs at least 201 of them.
        EXPECT_GT(std::ranges::count_if(texels, [](auto texel) { return texel[3] >= 32; }), std::ssize(texels) / 50);
    });
}

TEST_F(ShippedAssetsTest, EverySoundLoadsAndIsAudible) {
    ForEach(Kind::Sound, [](const std::string&, const std::string& name) {
        const auto path = Resources::PathOf("sounds/" + name + ".ogg");
        ASSERT_TRUE(path);
        const Held<stb_vorbis, stb_vorbis_close> sound(stb_vorbis_open_filename(path->c_str(), nullptr, nullptr));
        ASSERT_TRUE(sound);
        // Room for 44,100 samples in each of two channels. The vector starts as zeros, so a sound
        // that is shorter leaves silence at the end and is still judged by its loudest sample.
        std::vector<short> firstSecond(2 * 44'100);
        stb_vorbis_get_samples_short_interleaved(sound.get(), 2, firstSecond.data(), 2 * 44'100);
        EXPECT_GT(std::ranges::max(firstSecond), 1000);
    });
}

TEST_F(ShippedAssetsTest, EveryFontLoadsAndHasItsOwnLetters) {
    std::set<int> widths;
    ForEach(Kind::Font, [&](const std::string&, const std::string& name) {
        FontLibrary& fonts = FontLibrary::Instance();
        const auto layout = fonts.NewLayout(fonts.Find(name));
        pango_layout_set_text(layout.get(), "Level 1234567890", -1);
        PangoRectangle ink;
        pango_layout_get_extents(layout.get(), &ink, nullptr);
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0);
        EXPECT_GT(ink.width, 0);
        // Pango quietly uses another font when the one asked for is not there. The same text then
        // comes out equally wide for two names, and the second insert fails.
        EXPECT_TRUE(widths.insert(ink.width).second) << "another weight stands in for it";
    });
}

TEST_F(ShippedAssetsTest, EveryMatchMaterialLoadsWithAColour) {
    ForEach(Kind::Material, [](const std::string& bundle, const std::string& name) {
        const MaterialRef material = Material::Load(bundle, name);
        ASSERT_TRUE(material);
        // Presence is checked apart from the value, so a failure tells a missing property from a
        // colour with no alpha.
        EXPECT_TRUE(material->AllProperties().contains("_Color"));
        EXPECT_GT(material->GetColor("_Color").a, 0);
    });
}

}  // namespace
}  // namespace lantern
