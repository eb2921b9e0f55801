#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/config/GEnum.h"
#include "engine/host/Signal.h"
#include "engine/render/Material.h"

namespace lantern {

/// One entry of a list in the theme pop-up.
struct ThemeData {
    int Id = 0;
    GEnum::Prop PropType = GEnum::Prop::None;
    bool IsUnlock = false;
    int UnlockLevel = 0;
    /// A language key.
    std::string Name;
    SpriteRef AssetThumbnail;
    SpriteRef AssetTileBG;
    std::string Des;
};

/// The face and the front plate of each dealt tile, in the order of the deal.
struct TileFronts {
    std::vector<int> valueSprite;
    std::vector<SpriteRef> bgSprite;
};

/// The catalogue of skins (backgrounds, faces, plates and the magic face): which are unlocked and in use, their
/// pictures, and the rotation that keeps the game looking fresh. A kind that is not a skin, or an index that its kind
/// does not have, is unknown: it is never unlocked, and requests for it are ignored.
class ThemeManager : public DrovSingleton<ThemeManager> {
public:
    static constexpr const char* TileCardThemeSpriteNameFormat = "img_card_{0}_{1}";
    static constexpr const char* TileMatchMaterialNameFormat = "m_card_match_{0}";

    /// The player has chosen this background, or this face theme. The profile listens.
    Signal<int> BgChosen;
    Signal<int> TileValueChosen;

    void Init();

    int GetCurUsing(GEnum::Prop prop) const;
    int ThemeTotalCount(GEnum::Prop prop) const;
    int TileValueThemeCount() const;
    bool ThemeUnlock(GEnum::Prop prop, int index) const;
    bool ThemeInUse(GEnum::Prop prop, int index) const;
    bool AllThemeUnlock(GEnum::Prop prop) const;

    void UnlockTheme(GEnum::Prop prop, int index);
    /// Switches to an unlocked skin and announces it.
    void UseTheme(GEnum::Prop prop, int index);
    /// Stores the player's own choice, locked or not. The caller announces it.
    void SetCurUsing(GEnum::Prop prop, int id);
    /// A skin that is still locked, or -1. It stays locked.
    int UnlockRandomThemeIndex(GEnum::Prop prop) const;
    /// A kind with a skin that is still locked, or `None`.
    GEnum::Prop UnlockRandomThemeType() const;

    /// `index` is the skin; `value` is the tile's face, which only a face theme needs.
    SpriteRef ThemeSprite(GEnum::Prop prop, int index, int value);
    SpriteRef ThemeSprite(GEnum::Prop prop, int value) { return ThemeSprite(prop, GetCurUsing(prop), value); }
    SpriteRef ThemePreloadSprite(GEnum::Prop prop, int index) const;
    /// The plate of a tile that lies face up, and of one that lies face down.
    SpriteRef GetTileFG(int skin);
    SpriteRef GetTileBG(int skin);
    SpriteRef GetDefaultFrontMagicThemeSprite();
    /// Colours the shards of a match. An unknown skin counts as the first.
    MaterialRef GetTileMatchMaterial(int skin);
    std::vector<ThemeData> GetThemeDataList(GEnum::Prop prop);

    /// The background of a level, counted from 1: from the sixth on, another one every ten levels.
    int GetRandomGameBgThemeIndex(int levelId);
    /// The plates of a level, counted from 1: from the sixth on, new ones whenever the ladder has cleared the choice.
    int GetRandomTileBackThemeSkinIndex(int levelId);
    /// Gives each group among the dealt values a face of its own. Throws when there are more groups than free faces.
    TileFronts GetRandomTileFrontList(const std::vector<int>& pairCount, int levelId, int tileBackThemeSkinIndex);

private:
    struct ThemeInfo {
        std::set<int> UnlockIndexSet;
        int TotalCount = 0;
        const char* PreloadImgNameFormat = "";

        bool Has(int index) const { return index >= 0 && index < TotalCount; }
    };

    const ThemeInfo* FindInfo(GEnum::Prop prop) const;
    void RefreshSet(GEnum::Prop prop) const;
    SpriteRef FaceSprite(int theme, int face);

    std::map<GEnum::Prop, ThemeInfo> _themeInfoDic;
    // Every tile of every deal asks for these.
    std::map<std::pair<int, int>, SpriteRef> _curThemeHistory;
    std::map<int, SpriteRef> _curTileFGHistory;
    std::map<int, SpriteRef> _curTileBGHistory;
    SpriteRef _curTileMagicHistory;
    std::map<int, MaterialRef> _curTileMatchMaterialHistory;
};

}  // namespace lantern
