// What a tile shows of its state: selected, hinted at, blocked.

#include "board/flow/GameManager.h"
#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "core/pools/PoolManager.h"
#include "core/sound/SoundUtil.h"

namespace lantern {
namespace {

constexpr double SELECT_OFFSET_TIME = 0.2;
// The fade in ends here and the fade out starts here, so the mask does not jump between the two.
constexpr float kMaskAlpha = 0.5f;
constexpr double kMaskFadeSeconds = 0.3;
constexpr float kBackSelectScale = 1.05f;
constexpr double kBackSelectSeconds = 0.25;
constexpr double kShakeSeconds = 0.35;
/// In tile widths and tile heights.
constexpr float kShakeStrength = 1.0f / 18;
constexpr float kToastHeight = 0.75f;

}  // namespace

void CellTile::CancelSelectAndDrag(bool isResetPos, bool resetBackState) {
    SetSelectState(false, /*useAni=*/true, resetBackState);
    CancelDrag(isResetPos);
}

void CellTile::SetSelectState(bool isSelect, bool useAni, bool resetBackState) {
    // Cancelling a tile that is not selected must do nothing: no animation is replayed and no face
    // is turned.
    if (_selectState == isSelect) return;
    _selectState = isSelect;
    isSelect ? ShowSelected(useAni) : ShowDeselected(useAni, resetBackState);
    LocalPositionX(isSelect ? NudgeTarget() : 0, useAni ? SELECT_OFFSET_TIME : 0);
}

void CellTile::ShowSelected(bool useAni) {
    const bool turnsUp = !ShowsFront();
    Flip().SetFrontState(true, useAni);
    // A tile that turns up swells to 1.05 and back in half a second instead of playing its select
    // state. `ShowDeselected` ends both, so it need not know which one ran.
    if (useAni && turnsUp) {
        PlayBackSelectScaleAni();
    } else {
        _animator->SetBool("Select", true);
    }
    EfxSelect->Object().SetActive(true);
    EfxSelect->SetBool("Select", true);
}

void CellTile::ShowDeselected(bool useAni, bool resetBackState) {
    if (resetBackState && IsBackTile()) Flip().SetFrontState(false, useAni);
    KillBackSelectScaleAni();
    _animator->SetBool("Select", false);
    EfxSelect->SetBool("Select", false);
    EfxSelect->Object().SetActive(false);
}

/// Away from its only neighbour, to show that it can slide out.
float CellTile::NudgeTarget() const {
    const bool left = GameManager::Instance().IsLeftCover(GetTilePos());
    const bool right = GameManager::Instance().IsRightCover(GetTilePos());
    // Covered on both sides or on neither, it stays in the middle. With a distance of 12, a left
    // neighbour gives 12 and a right one -12.
    if (left == right) return 0;
    return left ? _selectOffsetDistance : -_selectOffsetDistance;
}

void CellTile::LocalPositionX(float target, double duration) {
    const auto nudge = [this](float x) {
        Content->Object().SetAnchoredPosition({x, 0});
        if (_cellTileShadow) _cellTileShadow->Content->SetAnchoredPosition({x, 0});
    };
    _tileContentAni.Kill();
    // Starting from the present offset keeps a change of mind smooth: a nudge towards 12 that is
    // cancelled at 7 runs from 7 back to 0.
    const float from = Content->Object().AnchoredPosition().x;
    if (duration <= 0 || from == target) return nudge(target);
    _tileContentAni = Tween::Value(this, from, target, duration, nudge);
}

void CellTile::PlayBackSelectScaleAni() {
    KillBackSelectScaleAni();
    _backSelectScaleTween = Sequence(this)
                                .Append(Tween::Scale(Object(), kBackSelectScale, kBackSelectSeconds))
                                .Append(Tween::Scale(Object(), 1, kBackSelectSeconds));
}

void CellTile::KillBackSelectScaleAni() {
    _backSelectScaleTween.Kill();
    // A killed sequence leaves the scale wherever it had got to, so it is put back by hand.
    Object().SetScale(1);
}

Task CellTile::ShowFrontAsync(bool useAni) {
    Flip().SetFrontState(true, useAni);
    // The turn's timer is idle when nothing had to be animated, and it is cancelled when the flip
    // is disabled, so the wait ends in those cases too.
    co_await WaitUntil([this] { return !Flip().IsTurning(); });
}

void CellTile::SetHintState(bool on) {
    // The borrowed effect itself records whether the hint is on. If the pool gives none, the hint
    // stays off and a later call tries again.
    if (on == (_objEfxHint != nullptr)) return;
    if (on) _objEfxHint = PoolManager::Instance().GetObjectFromPool(ObjectPoolName::EFX_HINT_POOL);
    if (!_objEfxHint) return;
    _animator->SetBool("Hint", on);
    if (auto* glow = _objEfxHint->GetComponent<Animator>()) glow->SetBool("Hint", on);
    if (!on) return PoolManager::Instance().ReturnObjectToPool(std::exchange(_objEfxHint, nullptr));
    _objEfxHint->SetParent(&Content->Object());
    _objEfxHint->SetAnchoredPosition(Vec2(0));
    _objEfxHint->SetScale(_efxHintScale);
}

void CellTile::MatchError() {
    const Vec2 size = Object().Size();
    SoundUtil::PlaySound(GSoundKey::Eff_unmatchable);
    // For a tile 120 high the toast stands 90 above its place on the board, whatever a shake is
    // doing to the tile.
    GameManager::Instance().ShowOperatToast(GetShowPos() + Vec2(0, kToastHeight * size.y));
    _shakeAni = Tween::Shake(*this, {kShakeStrength * size.x, 0}, kShakeSeconds).OnUpdate([this] { SyncShadow(); });
    SetClickMaskShowState(true, /*useAni=*/true);
    ComboManager::Instance().BreakeComboNew();
}

void CellTile::SetClickMaskShowState(bool isMasked, bool useAni) {
    if (std::exchange(_isMasked, isMasked) == isMasked) return;
    // This must come before the mask is switched on, because completing a fade out switches it
    // off.
    _normalAlphaMaskTween.Kill(/*complete=*/true);
    if (isMasked) {
        ImgMask->Object().SetActive(true);
        _normalAlphaMaskTween = Tween::Fade(ImgMask, kMaskAlpha, kMaskFadeSeconds).From(0);
    } else {
        DoFadeMask(0, kMaskFadeSeconds, kMaskAlpha);
    }
    // Jumps to the final alpha; when hiding, the fade's callback also switches the mask off.
    if (!useAni) _normalAlphaMaskTween.Complete();
}

// `_isMasked` is left alone, so a fade asked for directly does not count as a change of the
// blocked state.
void CellTile::DoFadeMask(float end, float time, float from) {
    _normalAlphaMaskTween.Kill();
    ImgMask->Object().SetActive(true);
    _normalAlphaMaskTween =
        Tween::Fade(ImgMask, end, time).From(from).OnComplete([this] { ImgMask->Object().SetActive(false); });
}

void CellTile::SetSortingOrder(std::optional<int> order) {
    _canvas->overrideSorting = order.has_value();
    _canvas->sortingOrder = order.value_or(0);
    // An order set during a drag replaces the one saved there, and `RestoreSortingOrder` then does
    // nothing. `order` is a copy, so the saved value itself can be passed in.
    _sortingLayerIndex.reset();
}

}  // namespace lantern
