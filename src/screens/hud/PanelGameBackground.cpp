// The play screen's background, which changes as the levels go by, and the particles that take its colour.

#include "board/flow/GameManager.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "engine/render/Prefetch.h"
#include "screens/hud/PanelGame.h"

namespace lantern {

namespace {

constexpr double kDuskSeconds = 0.6;
constexpr double kDawnSeconds = 0.5;

SpriteRef CurrentBackground() {
    return ThemeManager::Instance().ThemeSprite(GEnum::Prop::BgTheme, StatusUtil::CurrentGameBgThemeIndex(), 0);
}

void Tint(ParticleSystem* emitter, Color color) {
    if (emitter) emitter->SetColor(color);
}

}  // namespace

void PanelGame::PrefetchBackground() {
    Prefetch(CurrentBackground());
}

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
    const SpriteRef& shown = PanelBase->ImgBaseBg->GetSprite();
    if (shown && shown != CurrentBackground()) return ChangeBackground();
    RefreshBackground();
}

/// Night falls on the old scene while the new one is decoded, which would otherwise hold up the deal.
void PanelGame::ChangeBackground() {
    PrefetchBackground();
    _backgroundAni.Kill();
    _backgroundAni = GetSequence()
                         .Append(Tween::Tint(PanelBase->ImgBaseBg, {0, 0, 0, 1}, kDuskSeconds).Ease(Ease::InOutSine))
                         .AppendCallback([this] { RefreshBackground(); })
                         .Append(Tween::Tint(PanelBase->ImgBaseBg, {1, 1, 1, 1}, kDawnSeconds));
}

void PanelGame::RefreshBackground() {
    PanelBase->ImgBaseBg->SetSprite(CurrentBackground());
    // Below the home screen it is not drawn yet, and can be ready by the time the zoom reveals it.
    PrefetchBackground();
    RefreshGameBgParticleColors(StatusUtil::CurrentGameBgThemeIndex());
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
