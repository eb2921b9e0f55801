// The play screen's background, which changes as the levels go by, and the particles that take its colour.

#include "board/flow/GameManager.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "screens/hud/PanelGame.h"

namespace lantern {

namespace {

void Tint(ParticleSystem* emitter, Color color) {
    if (emitter) emitter->SetColor(color);
}

}  // namespace

/// Only classic levels have a background of their own; the others are played on the last one.
void PanelGame::PickBackground() {
    const LevelData* level = mData().LevelData.get();
    if (!level || dynamic_cast<const ClassicLevelData*>(level)) {
        RefreshRandomGameBgTheme(GetGameBgLevelId());
    } else {
        RefreshBackground();
    }
}

int PanelGame::GetGameBgLevelId() const {
    const auto& level = mData().LevelData;
    return (level ? level->Index : StatusUtil::CurrentClassicLevelIndex()) + 1;
}

void PanelGame::RefreshRandomGameBgTheme(int levelId) {
    ThemeManager::Instance().GetRandomGameBgThemeIndex(levelId);
    RefreshBackground();
}

void PanelGame::RefreshBackground() {
    const int index = StatusUtil::CurrentGameBgThemeIndex();
    PanelBase->ImgBaseBg->SetSprite(ThemeManager::Instance().ThemeSprite(GEnum::Prop::BgTheme, index, 0));
    RefreshGameBgParticleColors(index);
}

void PanelGame::RefreshGameBgParticleColors(int index) {
    if (index < 0 || index >= GameConfig::BgThemeCount) return;
    Tint(bg_left, GameConfig::GameBgParticleColors[index]);
    Tint(bg_right, GameConfig::GameBgParticleColors[index]);
    Tint(dot_left, GameConfig::GameBgDotParticleColors[index]);
    Tint(dot_right, GameConfig::GameBgDotParticleColors[index]);
}

void PanelGame::OnThemeChange(const GEvent_Theme_Change_Current& message) {
    using enum GEnum::Prop;
    if (message.Prop == BgTheme) RefreshBackground();
    if (message.Prop == TileValueTheme || message.Prop == TileFrontMagicTheme)
        GameManager::Instance().RefreshTileTheme();
}

}  // namespace lantern
