// A tile under the player's finger: taps, the drag and the drop.

#include <algorithm>

#include "board/flow/GameManager.h"
#include "board/rules/DrawOrder.h"
#include "board/tiles/CellTile.h"

namespace lantern {
namespace {

// A drag released without a match takes this long to bring the tile home.
constexpr double kFlyBackSeconds = 0.3;
/// Enough to pass over the other tiles that a tutorial has lifted.
constexpr int kTutorialDragLift = 10;

GameManager& Game() {
    return GameManager::Instance();
}

}  // namespace

// Null ranks equal to anything; `TilesUnder` collects only non-null tiles, so its sort does not
// meet that case.
int CellTileComparer::Compare(const CellTile* a, const CellTile* b) {
    return a && b ? CompareHigherFirst(a->GetTilePos(), b->GetTilePos()) : 0;
}

void CellTile::OnPointerDown(const PointerEvent& /*event*/) {
    if (!_enable || Game().IsDragging()) return;
    // A blocked tile answers on the press, so `OnPointerUp` can ignore it silently and one tap
    // gives one warning.
    if (!GetClickMaskState()) return MatchError();
    Game().SetSelect(*this, GEnum::ClickType::PointDown);
}

void CellTile::OnPointerUp(const PointerEvent& /*event*/) {
    if (!_enable || !GetClickMaskState() || Game().IsDragging()) return;
    Game().SetSelect(*this, GEnum::ClickType::PointUp);
}

void CellTile::OnBeginDrag(const PointerEvent& event) {
    if (!_enable || !GetClickMaskState() || Game().IsDragging()) return;
    // A tile caught on its way back keeps the place it was heading for.
    if (!KillAni(/*isComplete=*/false)) {
        PickUp();
        // With the tile at (100, 50) and the finger at (110, 45) this is (-10, 5). When the finger
        // reaches (210, 45), `OnDrag` puts the tile at (200, 50), so it never jumps to the finger.
        _point = _positionBeginDrag - event.WorldPosition();
    }
    // A tile caught in flight still holds its saved order. Without that check, an order of 5
    // already lifted to 15 would be saved as 15 and lifted to 25.
    if (Game().IsTutorial() && _canvas->overrideSorting && !_sortingLayerIndex) {
        _sortingLayerIndex = _canvas->sortingOrder;
        _canvas->sortingOrder += kTutorialDragLift;
    }
    Game().ForceSelect(*this, true);
    _isDrag = true;
    _dragPointer = event.id;
    Game().SetDragging(this);
    Game().AddMoveBackTile(*this);
}

void CellTile::PickUp() {
    // Moves are finished first, so that no halfway place is recorded. The indices are read before
    // the tile changes parent, because they count within the old one.
    StopMoving();
    _positionBeginDrag = Object().WorldPosition();
    _siblingIndexBeginDrag = Object().SiblingIndex();
    _shadowSiblingIndexBeginDrag = GetShadow().SiblingIndex();
    _parent = Object().Parent();
    Object().SetParent(&Game().GetTileTempHolder(), /*keepWorldPose=*/true);
    GetShadow().SetAsLastSibling();
}

void CellTile::OnDrag(const PointerEvent& event) {
    if (IsDraggedBy(event)) Position(event.WorldPosition() + _point);
}

void CellTile::OnEndDrag(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    Object().SetParent(_parent, /*keepWorldPose=*/true);
    // After a match `_isDrag` is not cleared here; `CancelDrag`, which `TakeAway` reaches, does
    // that.
    if (DropOnPartner()) return;
    FlyBack();
    _isDrag = false;
    Game().SetDragging(nullptr);
}

/// Higher layers first. Neither this tile nor a disabled one is among them.
std::vector<CellTile*> CellTile::TilesUnder() const {
    std::vector<Ref<Collider>> colliders;
    DropArea->FindOverlapping(colliders);
    std::vector<CellTile*> tiles;
    for (const Ref<Collider>& collider : colliders) {
        if (auto* tile = collider->Object().GetComponentInParent<CellTile>()) tiles.push_back(tile);
    }
    std::ranges::sort(tiles, CellTileComparer());
    return tiles;
}

bool CellTile::DropOnPartner() {
    std::vector<CellTile*> partners = TilesUnder();
    std::erase_if(partners, [this](const CellTile* tile) { return !Game().CanMatch(*this, *tile); });
    // The partners are sorted, so this finds the highest free one, even when a blocked one lies
    // above it.
    if (const auto free = std::ranges::find_if(partners, &CellTile::GetClickMaskState); free != partners.end()) {
        Game().Match(*this, **free);
        return true;
    }
    if (!partners.empty()) partners.front()->MatchError();
    return false;
}

void CellTile::FlyBack() {
    const auto land = [this] {
        // Taken off before the count, so that zero means no other tile is in the air.
        Game().RemoveMoveBackTile(*this);
        // Sorting the whole board would pull the others that are still in the air down among the tiles.
        Game().GetMoveBackTileCount() > 0 ? RestoreDrawOrder() : Game().ResetTileSortingLayer();
        RestoreSortingOrder();
    };
    _tileBackAni = MoveWithShadow(_parent->WorldToLocal(_positionBeginDrag), kFlyBackSeconds).OnComplete(land);
}

bool CellTile::KillAni(bool isComplete) {
    const bool wasMoving = _tileBackAni.IsActive();
    _tileBackAni.Kill(isComplete);
    return wasMoving;
}

void CellTile::CancelDrag(bool isResetPos) {
    // Only a tile still held gets past this; a second call, or one during the flight back, changes
    // nothing.
    if (!std::exchange(_isDrag, false)) return;
    Object().SetParent(_parent, /*keepWorldPose=*/true);
    if (isResetPos) {
        RestoreDrawOrder();
        Position(_positionBeginDrag);
    }
    RestoreSortingOrder();
    Game().RemoveMoveBackTile(*this);
    Game().SetDragging(nullptr);
}

void CellTile::RestoreDrawOrder() {
    // If both share a parent, the lower index must go in first: with the shadow at 3 and the tile
    // at 9, placing the tile first would let the shadow push it to 10.
    GetShadow().SetSiblingIndex(_shadowSiblingIndexBeginDrag);
    Object().SetSiblingIndex(_siblingIndexBeginDrag);
}

void CellTile::RestoreSortingOrder() {
    if (_sortingLayerIndex) SetSortingOrder(_sortingLayerIndex);
}

}  // namespace lantern
