// How a tile moves, always with its shadow.

#include "board/tiles/CellTile.h"

namespace lantern {
namespace {

// The four stages of a matched tile's flight.
constexpr double kFirstMoveTime = 0.2;
constexpr double kSecondMoveTime = 0.14;
constexpr double kScaleAniTime = 0.05;
constexpr double kFadeAniTime = 0.15;
constexpr float kScaleAniValue = 0.8f;

/// Moves the pivot and leaves the picture where it is.
void SetPivotAndAdjustPosition(SceneObject& object, Vec2 pivot) {
    // The position follows the pivot, so both must shift together. At width 80 and scale 1, going
    // from 0.5 to 0 shifts it by -40; at scale 0.5, by -20.
    const Vec2 shift = object.Scale() * object.Size() * (pivot - object.Pivot());
    object.SetPivot(pivot);
    object.SetAnchoredPosition(object.AnchoredPosition() + shift);
}

}  // namespace

void CellTile::SetShown(bool shown) {
    Object().SetActive(shown);
    SetShadowState(shown);
}

void CellTile::FadeIn(double duration, double delay) {
    const auto show = [this](float alpha) {
        _group->alpha = alpha;
        _cellTileShadow->SetAlpha(alpha);
    };
    // Set at once, so that the tile is already invisible while the delay runs.
    show(0);
    _fadeInAni.Kill();
    _fadeInAni = Tween::Value(this, 0, 1, duration, show).Delay(delay);
}

void CellTile::SyncShadow() {
    // World space is needed because a dragged tile hangs under another parent while its shadow
    // stays where it was.
    GetShadow().SetWorldPosition(Object().WorldPosition());
}

void CellTile::SetLocalPosition(Vec2 position) {
    Object().SetLocalPosition(position);
    SyncShadow();
}

void CellTile::Position(Vec2 end) {
    Object().SetWorldPosition(end);
    SyncShadow();
}

// `end` is local to the tile's present parent, so a tile that is to change parent must do so
// before this.
Tween CellTile::MoveWithShadow(Vec2 end, double duration) {
    return Tween::MoveLocal(*this, end, duration).OnUpdate([this] { SyncShadow(); });
}

Tween CellTile::LocalPosition(Vec2 end, double duration, double delay, Ease ease) {
    // A shake drives the same position as a move, so it has to be over before the new move starts.
    _shakeAni.Complete();
    _moveAni.Kill();
    return _moveAni = MoveWithShadow(end, duration).Delay(delay).Ease(ease);
}

/// Ends up where it was heading, so that whoever waits for that hears of it.
void CellTile::StopMoving() {
    _shakeAni.Complete();
    _moveAni.Complete();
    _fadeInAni.Complete();
}

void CellTile::BringToFront() {
    GetShadow().SetAsLastSibling();
    Object().SetAsLastSibling();
}

// This undoes what a flight leaves behind: alpha 0, scale 0.8 and a pivot at one edge. `Undo` does
// not reset these itself.
void CellTile::ResetPose() {
    LocalPositionX(0, 0);
    _group->alpha = 1;
    Object().SetPivot(Vec2(0.5f));
    Object().SetScale(1);
    if (!_cellTileShadow) return;
    _cellTileShadow->ResetImgPos();
    _cellTileShadow->SetAlpha(1);
    GetShadow().SetPivot(Vec2(0.5f));
    GetShadow().SetScale(1);
}

void CellTile::TakeAway(Vec2 offsetPos, Vec2 endPos, Action onComplete, Action collisionAction) {
    StopMoving();
    SetEnable(false);
    SetHintState(false);
    SetRaycastTarget(false);
    Flip().SetFrontState(true, /*useAni=*/true);
    // This also puts a dragged tile back under its old parent, which the local targets below rely
    // on. The face stays up for the flight.
    CancelSelectAndDrag(/*isResetPos=*/false, /*resetBackState=*/false);
    KillAni(/*isComplete=*/false);
    BringToFront();

    // They shrink towards the edge at which they met.
    const Vec2 meetingEdge(offsetPos.x > endPos.x ? 0 : 1, 0.5f);
    // The partners meet after 0.34 seconds and are gone after 0.54. A tile sent out to x 300 and
    // in to 200 comes from the right, so it shrinks towards its left edge, pivot 0.
    Sequence(this)
        .Append(MoveWithShadow(offsetPos, kFirstMoveTime))
        .Append(MoveWithShadow(endPos, kSecondMoveTime).Ease(Ease::InCubic))
        .AppendCallback([this, meetingEdge] {
            // The pivot waits until the moves are over, since they steer the pivot and not the
            // picture.
            SetPivotAndAdjustPosition(Object(), meetingEdge);
            SetPivotAndAdjustPosition(GetShadow(), meetingEdge);
        })
        .AppendCallback(std::move(collisionAction))
        .Append(Tween::Scale(Object(), kScaleAniValue, kScaleAniTime))
        .Join(Tween::Scale(GetShadow(), kScaleAniValue, kScaleAniTime))
        .Append(Tween::Fade(_group, 0, kFadeAniTime))
        .Join(Tween::Fade(_cellTileShadow->Group, 0, kFadeAniTime))
        .AppendCallback([this] {
            // Hidden before the pose is reset, or the tile would flash up at full alpha where it
            // met its partner.
            SetShown(false);
            ResetPose();
        })
        .OnComplete(std::move(onComplete));
}

void CellTile::Undo() {
    SetEnable(true);
    SetRaycastTarget(true);
    // Placed before it is shown, so that it does not appear at the meeting point first.
    SetLocalPosition(GetShowPos());
    SetShown(true);
    RefreshTheme();
    ShowRestingFace();
}

}  // namespace lantern
