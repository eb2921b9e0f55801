// How touches become a selection or a match, and the tiles that are in the player's hands.

#include <algorithm>

#include "board/flow/GameHud.h"
#include "board/play/GameController.h"
#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "core/config/GameConfig.h"
#include "core/pools/ObjectPoolName.h"
#include "core/sound/SoundUtil.h"

namespace lantern {

void GameController::SetSelect(CellTile& tile, GEnum::ClickType clickType) {
    if (clickType == GEnum::ClickType::PointDown) PressTile(tile);
    if (clickType == GEnum::ClickType::PointUp) ReleaseTile(tile);
}

/// A pair matches on the press, so that quick play never waits for a finger to lift.
void GameController::PressTile(CellTile& tile) {
    // A press on the selected tile changes nothing yet; its release is what deselects it.
    if (_curSelectTile.Get() == &tile || IsPreSelect(tile)) return;
    if (_curSelectTile && CanMatch(*_curSelectTile, tile)) return Match(*_curSelectTile, tile);
    // A pending tile exists when another tile was pressed and not yet released. Unless the faces
    // agree, the newer press takes its place.
    if (!_preSelectTile || !CanMatch(*_preSelectTile, tile)) {
        _preSelectTile = tile;
        return;
    }
    // Only a selection with a different face gets this far, and dropping it costs the combo.
    if (_curSelectTile) ComboManager::Instance().BreakCombo();
    CancelSelectAndDrag();
    // `_preSelectTile` is still set, as cancelling clears only the selection. Match takes its own
    // reference before LetGoOf empties the field.
    Match(*_preSelectTile, tile);
}

void GameController::ReleaseTile(CellTile& tile) {
    const bool wasSelected = _curSelectTile.Get() == &tile;
    // A tile matched on its press was let go by LetGoOf, so its release normally ends here.
    if (!wasSelected && !IsPreSelect(tile)) return;
    SoundUtil::Vibrate(GameConfig::ShortVibrate, VibrateEffectType::EffectTick);
    if (_curSelectTile) ComboManager::Instance().BreakCombo();
    // Has to come before the new selection is stored, which it would otherwise cancel.
    CancelSelectAndDrag();
    // Releasing the tile that was already selected leaves nothing selected, so a second tap undoes
    // the first.
    if (!wasSelected) {
        _curSelectTile = std::exchange(_preSelectTile, nullptr);
        tile.DoSelect(/*useAni=*/true);
    }
    CheckTutorialState();
    SoundUtil::PlaySound(GSoundKey::Eff_tap);
}

void GameController::ForceSelect(CellTile& tile, bool isSelect) {
    _preSelectTile = nullptr;
    if (_curSelectTile.Get() != &tile) {
        const bool replaces = _curSelectTile != nullptr;
        if (replaces) ComboManager::Instance().BreakCombo();
        CancelSelectAndDrag();
        _curSelectTile = tile;
        tile.DoSelect(/*useAni=*/!replaces);
    } else if (!isSelect) {
        CancelSelectAndDrag();
    }
    CheckTutorialState();
}

void GameController::CancelSelectAndDrag() {
    // The field is emptied before the tile is told, so code called from there already sees no
    // selection.
    const TileRef tile = std::exchange(_curSelectTile, nullptr);
    if (tile) tile->CancelSelectAndDrag(/*isResetPos=*/true, /*resetBackState=*/true);
}

void GameController::LetGoOf(CellTile& tile) {
    if (_curSelectTile.Get() == &tile) _curSelectTile = nullptr;
    if (IsPreSelect(tile)) _preSelectTile = nullptr;
    RemoveMoveBackTile(tile);
    // The position is kept, so that a dragged tile flies to its partner from where it was dropped.
    tile.CancelSelectAndDrag(/*isResetPos=*/false, /*resetBackState=*/false);
    tile.SetEnable(false);
    // From here on SetTileEnable keeps the tile disabled, until RemoveFromBoard or a new deal ends
    // the promise.
    _promisedTiles.emplace_back(tile);
}

void GameController::InterruptPlay() {
    CancelHint();
    CancelSelectAndDrag();
    _preSelectTile = nullptr;
    ComboManager::Instance().BreakCombo();
    ComboManager::Instance().BreakeComboNew();
    // Comes last, so that a tile sent back by the cancelled drag is landed too.
    KillAllMoveBackTile();
}

void GameController::CancelDrag() {
    if (!_curDragTile) return;
    _curDragTile->CancelDrag(/*isResetPos=*/true);
    // The sorting passes over a dragged tile, so the order is rebuilt once the drag has been
    // called off.
    ResetTileSortingLayer();
}

void GameController::SetDrag(CellTile* tile) {
    _curDragTile = tile;
}

SceneObject& GameController::GetTileTempHolder() const {
    return *_panelGame->TempContent;
}

void GameController::AddMoveBackTile(CellTile& tile) {
    // Keeps one entry per tile, so that GetMoveBackTileCount does not count a tile twice.
    RemoveMoveBackTile(tile);
    _curMoveBackTileList.emplace_back(tile);
}

void GameController::RemoveMoveBackTile(CellTile& tile) {
    std::erase(_curMoveBackTileList, &tile);
}

void GameController::KillAllMoveBackTile() {
    // The list is swapped out first, because finishing an animation may call RemoveMoveBackTile,
    // which would alter the list during the loop.
    for (const TileRef& tile : std::exchange(_curMoveBackTileList, {})) tile->KillAni(/*isComplete=*/true);
}

void GameController::ShowOperatToast(Vec2 pos) {
    constexpr double kToastSeconds = 2;
    // A new message replaces the one still showing, so quick repeated taps do not stack them.
    _operatToast.CancelAll();
    _operatToast.ShowFor(kToastSeconds, ObjectPoolName::COM_OPERAT_TOAST_POOL, *_panelGame->RTOperatToastRoot, pos);
}

}  // namespace lantern
