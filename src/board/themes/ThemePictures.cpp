// The part of ThemeManager that turns skins into pictures.

#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/util/StringUtil.h"
#include "engine/resources/Resources.h"

namespace lantern {
namespace {

using enum GEnum::Prop;

template <class... Args>
SpriteRef LoadNamed(const char* format, const Args&... args) {
    return Resources::LoadSprite(StringUtil::Format(format, args...));
}

/// The zodiac looks the same in every face theme.
bool IsSpecialFace(int face) {
    // Both ends of the range belong to it.
    return face >= static_cast<int>(GEnum::TileValue::Aries) && face <= GameConfig::MaxCustomCellTileValue;
}

}  // namespace

SpriteRef ThemeManager::ThemeSprite(GEnum::Prop prop, int index, int value) {
    switch (prop) {
        // A background is requested from `Resources` on each call, while the tile pictures below
        // are kept once loaded.
        case BgTheme: return LoadNamed(GameConfig::BgThemeName, index);
        case TileValueTheme: return FaceSprite(index, value);
        case TileBGTheme: return GetTileFG(index);
        case TileFrontMagicTheme: return GetDefaultFrontMagicThemeSprite();
        default: return nullptr;
    }
}

SpriteRef ThemeManager::FaceSprite(int theme, int face) {
    // The first request creates an empty entry, and the reference lets the loaded sprite be
    // written straight into it. If loading gives nothing, the entry stays empty and the next
    // request tries again.
    SpriteRef& sprite = _curThemeHistory[{theme, face}];
    if (sprite) return sprite;
    // The name of a special face has no theme in it, so entries of different themes lead to the
    // same picture.
    sprite = IsSpecialFace(face) ? LoadNamed(GameConfig::TileFrontSpecialThemeName, face)
                                 : LoadNamed(GameConfig::TileFrontThemeName, theme, face);
    return sprite;
}

SpriteRef ThemeManager::ThemePreloadSprite(GEnum::Prop prop, int index) const {
    const ThemeInfo* info = FindInfo(prop);
    // The check on the index keeps a name that no skin has from being requested; the caller gets
    // null instead.
    return info && info->Has(index) ? LoadNamed(info->PreloadImgNameFormat, index) : nullptr;
}

SpriteRef ThemeManager::GetTileFG(int skin) {
    SpriteRef& sprite = _curTileFGHistory[skin];
    // The side fills the first place of the format and the skin the second: skin 2 gives
    // "img_card_fg_2" here and "img_card_bg_2" for the back.
    if (!sprite) sprite = LoadNamed(TileCardThemeSpriteNameFormat, "fg", skin);
    return sprite;
}

SpriteRef ThemeManager::GetTileBG(int skin) {
    SpriteRef& sprite = _curTileBGHistory[skin];
    if (!sprite) sprite = LoadNamed(TileCardThemeSpriteNameFormat, "bg", skin);
    return sprite;
}

SpriteRef ThemeManager::GetDefaultFrontMagicThemeSprite() {
    if (!_curTileMagicHistory) _curTileMagicHistory = Resources::LoadSprite("img_front_magic_0");
    return _curTileMagicHistory;
}

MaterialRef ThemeManager::GetTileMatchMaterial(int skin) {
    // This comes before the lookup, so that unknown skins share the entry of skin 0 and add none
    // of their own: -1 leads to "m_card_match_0".
    if (skin < 0 || skin >= GameConfig::TileCardThemeSkinCount) skin = 0;
    MaterialRef& material = _curTileMatchMaterialHistory[skin];
    if (!material) material = Material::Load("matchmat", StringUtil::Format(TileMatchMaterialNameFormat, skin));
    return material;
}

std::vector<ThemeData> ThemeManager::GetThemeDataList(GEnum::Prop prop) {
    const bool isBackground = prop == BgTheme;
    std::vector<ThemeData> list;
    // An unknown kind has a count of 0 and gives an empty list.
    for (int index = 0; index < ThemeTotalCount(prop); ++index) {
        ThemeData& entry = list.emplace_back();
        entry.Id = index;
        entry.PropType = prop;
        entry.IsUnlock = true;
        entry.Name = StringUtil::Format(isBackground ? "theme_bg_item_{0}" : "theme_front_item_{0}", index);
        // Backgrounds show their full picture, for which the face value 0 is ignored; other kinds
        // show their preview.
        entry.AssetThumbnail = isBackground ? ThemeSprite(prop, index, 0) : ThemePreloadSprite(prop, index);
    }
    return list;
}

}  // namespace lantern
