/*
 * Plays the shadow's clips where the layout has them and controls its opacity, with `_fade`
 * holding the one fade that may run.
 */
#include "board/tiles/CellTileShadow.h"

namespace lantern {

LANTERN_COMPONENT(CellTileShadow);

bool CellTileShadow::PlayShadowAni(std::string_view name) {
    if (!_animator->HasState(name)) return false;
    _animator->Play(name);
    return true;
}

void CellTileShadow::SetAlpha(float alpha) {
    _fade.Kill();
    Group->alpha = alpha;
}

void CellTileShadow::DoFade(float end, float time) {
    _fade.Kill();
    _fade = Tween::Fade(Group, end, time);
}

}  // namespace lantern
