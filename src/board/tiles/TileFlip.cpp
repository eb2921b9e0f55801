/*
 * Turns a tile between its two sides, at once or with a clip. `SetFrontState` chooses; an animated
 * turn starts a timer that ends in `CompleteFlipAni`, the same step that settles a tile at once.
 * `_frontVisibleState` names the target as soon as the turn starts, so until the timer ends the
 * visible side is read from the front image.
 */
#include "board/tiles/TileFlip.h"

#include "board/tiles/CellTileShadow.h"

namespace lantern {
namespace {

constexpr const char* FLIP_B_ANI = "Flip_B_Ani";
constexpr const char* FLIP_F_ANI = "Flip_F_Ani";
constexpr const char* FLIP_B_TO_F_ANI = "Flip_B_To_F_Ani";
constexpr const char* FLIP_F_TO_B_ANI = "Flip_F_To_B_Ani";
constexpr float kDefaultFlipSeconds = 0.43333334f;

}  // namespace

LANTERN_COMPONENT(TileFlip);

void TileFlip::SetShadow(CellTileShadow& shadow) {
    _shadow = shadow;
}

void TileFlip::SetFrontState(bool frontVisible, bool useAni) {
    if (_frontVisibleState == frontVisible) return;
    // A turn that is called off before the other side has come up has nothing to undo.
    if (!useAni || ShowsFront() == frontVisible) return CompleteFlipAni(frontVisible);
    PlayFlipAni(frontVisible);
}

void TileFlip::PlayFlipAni(bool to) {
    // This cancels an older timer and settles on the starting side, which also overwrites the
    // state, so the target is written afterwards.
    CompleteFlipAni(!to);
    const char* clip = to ? FLIP_B_TO_F_ANI : FLIP_F_TO_B_ANI;
    // Without the clip the tile simply lies on the new side.
    if (!PlayState(clip)) return CompleteFlipAni(to);
    if (_shadow) _shadow->PlayFlipAni();
    _frontVisibleState = to;
    const float seconds = _animator->HasClip(clip) ? _animator->ClipLength(clip) : kDefaultFlipSeconds;
    _turnEnd = After(this, seconds, [this, to] { CompleteFlipAni(to); });
}

void TileFlip::CompleteFlipAni(bool frontVisible) {
    _turnEnd.Cancel();
    _frontVisibleState = frontVisible;
    PlayState(frontVisible ? FLIP_F_ANI : FLIP_B_ANI);
    SetFlipVisualState(frontVisible);
}

void TileFlip::SetFlipVisualState(bool frontVisible) {
    ImgFg->SetActive(frontVisible);
    ImgBg->SetActive(!frontVisible);
    if (_shadow) _shadow->ResetAni();
}

bool TileFlip::PlayState(std::string_view state) {
    if (!_animator->HasState(state)) return false;
    _animator->Play(state);
    return true;
}

}  // namespace lantern
