/*
 * Keeps the unlocked indexes and the number of skins for each kind, and answers from them what is
 * unlocked or still locked. `Init` has to fill this table first: until then every kind is unknown
 * and requests to unlock do nothing. The skin in use is not held here but read from and written to
 * `StatusUtil`, which also receives the unlocked backgrounds and face themes after a change.
 */
#include "board/themes/ThemeManager.h"

#include "board/themes/Draw.h"
#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"

namespace lantern {

using enum GEnum::Prop;

void ThemeManager::Init() {
    // The three tile kinds start from copies of one stored set and go their own ways afterwards.
    const IntSet tileUnlocks = StatusUtil::UnLockBallThemeIndexSet();
    const char* tilePreview = GameConfig::TileFrontThemePreloadName;
    _themeInfoDic = {
        {BgTheme, {StatusUtil::UnLockBgThemeIndexSet(), GameConfig::BgThemeCount, GameConfig::BgThemePreloadName}},
        {TileValueTheme, {tileUnlocks, GameConfig::TileFrontThemeCount, tilePreview}},
        {TileBGTheme, {tileUnlocks, GameConfig::TileCardThemeSkinCount, tilePreview}},
        {TileFrontMagicTheme, {tileUnlocks, 1, tilePreview}},
    };
    for (auto& [prop, info] : _themeInfoDic) {
        // `AllThemeUnlock` compares sizes, so an index that the kind does not have would count as
        // an unlocked skin. The magic face has one skin: a stored {0, 2} becomes {0} for it.
        std::erase_if(info.UnlockIndexSet, [&info](int index) { return !info.Has(index); });
        RefreshSet(prop);
    }
}

const ThemeManager::ThemeInfo* ThemeManager::FindInfo(GEnum::Prop prop) const {
    const auto found = _themeInfoDic.find(prop);
    return found == _themeInfoDic.end() ? nullptr : &found->second;
}

// For these two kinds `prop` must already be in the table, as the result of `FindInfo` is used
// without a check.
void ThemeManager::RefreshSet(GEnum::Prop prop) const {
    // The plates and the magic face have no key of their own, so their unlocks last for the run.
    if (prop == BgTheme) StatusUtil::SetUnLockBgThemeIndexSet(FindInfo(prop)->UnlockIndexSet);
    if (prop == TileValueTheme) StatusUtil::SetUnLockBallThemeIndexSet(FindInfo(prop)->UnlockIndexSet);
}

int ThemeManager::GetCurUsing(GEnum::Prop prop) const {
    switch (prop) {
        case BgTheme: return StatusUtil::CurrentGameBgThemeIndex();
        case TileValueTheme: return StatusUtil::CurrentUseTileValueThemeIndex();
        case TileBGTheme: return StatusUtil::CurrentTileBGThemeIndex();
        default: return 0;
    }
}

int ThemeManager::ThemeTotalCount(GEnum::Prop prop) const {
    const ThemeInfo* info = FindInfo(prop);
    return info ? info->TotalCount : 0;
}

int ThemeManager::TileValueThemeCount() const {
    return GameConfig::TileFrontThemeCount;
}

bool ThemeManager::ThemeUnlock(GEnum::Prop prop, int index) const {
    const ThemeInfo* info = FindInfo(prop);
    return info && info->UnlockIndexSet.contains(index);
}

bool ThemeManager::ThemeInUse(GEnum::Prop prop, int index) const {
    const bool hasChoice = prop == BgTheme || prop == TileValueTheme || prop == TileBGTheme;
    // `GetCurUsing` answers 0 for kinds without a choice, so without `hasChoice` their skin 0
    // would seem to be in use.
    return hasChoice && index == GetCurUsing(prop);
}

bool ThemeManager::AllThemeUnlock(GEnum::Prop prop) const {
    const ThemeInfo* info = FindInfo(prop);
    // An unknown kind counts as fully unlocked, which keeps the random draws away from it.
    return !info || std::ssize(info->UnlockIndexSet) >= info->TotalCount;
}

void ThemeManager::UnlockTheme(GEnum::Prop prop, int index) {
    const ThemeInfo* info = FindInfo(prop);
    if (!info || !info->Has(index)) return;
    _themeInfoDic.at(prop).UnlockIndexSet.insert(index);
    RefreshSet(prop);
}

void ThemeManager::UseTheme(GEnum::Prop prop, int index) {
    if (!ThemeUnlock(prop, index)) return;
    if (prop == BgTheme) StatusUtil::SetCurrentGameBgThemeIndex(index);
    if (prop == TileValueTheme) StatusUtil::SetCurrentUseTileValueThemeIndex(index);
    Bus::Send(GEvent_Theme_Change_Current{prop});
}

void ThemeManager::SetCurUsing(GEnum::Prop prop, int id) {
    if (prop == BgTheme) {
        // The signal goes out before the index is stored, so the new choice is the one passed
        // along, not yet the one in `StatusUtil`.
        BgChosen.Emit(id);
        StatusUtil::SetCurrentGameBgThemeIndex(id);
        StatusUtil::SetIsSetCurBgTheme(true);
    } else if (prop == TileValueTheme) {
        TileValueChosen.Emit(id);
        StatusUtil::SetCurrentUseTileValueThemeIndex(id);
        StatusUtil::SetIsSetCurTileFrontTheme(true);
        StatusUtil::SetIsSelectTileValueTheme(true);
    }
}

int ThemeManager::UnlockRandomThemeIndex(GEnum::Prop prop) const {
    if (AllThemeUnlock(prop)) return -1;
    const ThemeInfo& info = *FindInfo(prop);
    // The set holds only indexes of this kind, so being short of the total means that there is
    // something to draw: of 5 skins with {0, 1, 3} unlocked, 2 or 4.
    return DrawOne(IndexesOutside(info.UnlockIndexSet, info.TotalCount));
}

GEnum::Prop ThemeManager::UnlockRandomThemeType() const {
    std::vector<GEnum::Prop> kinds;
    for (const auto& [prop, info] : _themeInfoDic) {
        if (!AllThemeUnlock(prop)) kinds.push_back(prop);
    }
    // Kinds are equally likely, however many locked skins each has left.
    return kinds.empty() ? None : DrawOne(kinds);
}

}  // namespace lantern
