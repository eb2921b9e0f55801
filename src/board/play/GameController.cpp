/*
 * Answers questions about the tiles lying on the board and keeps their click states in step with
 * it. The shared state is `_dicTileDatas`, which maps a position to the tile there; cover and pair
 * rules are free functions that get its positions or tiles passed in. Code that adds or removes a
 * tile must recheck the click states around it afterwards, as Undo does after each insertion.
 */
#include "board/play/GameController.h"

#include <algorithm>

#include "board/items/MagicManager.h"
#include "board/play/UndoManager.h"
#include "board/rules/Cover.h"
#include "board/rules/Pairs.h"
#include "board/tiles/CellTile.h"
#include "core/GEvents.h"
#include "engine/host/Bus.h"
#include "engine/host/Random.h"
#include "ui/panels/UIKit.h"

namespace lantern {

int GameController::GetMatchCount() const {
    return CountPairs(
        _dicTileDatas, [](const TileRef& tile) { return tile->GetClickMaskState(); },
        [](const TileRef& tile) { return tile->GetTileValue(); });
}

bool GameController::IsLeftCover(TilePos target) const {
    // Without the qualifier, name lookup would stop at this member and never reach the free
    // function.
    return lantern::IsLeftCover(_dicTileDatas.Positions(), target);
}

bool GameController::IsRightCover(TilePos target) const {
    return lantern::IsRightCover(_dicTileDatas.Positions(), target);
}

bool GameController::IsTopCover(TilePos target) const {
    return lantern::IsTopCover(_dicTileDatas.Positions(), target);
}

bool GameController::IsOnBoard(const CellTile& tile) const {
    const TileRef* there = _dicTileDatas.Find(tile.GetTilePos());
    return there && there->Get() == &tile;
}

void GameController::CheckAllClickState(bool forceSetClickMask) {
    // Holds one state per position, in the order of `Positions()`. The loop advances both
    // sequences together, so that order must be the map's own iteration order.
    const std::vector<CoverState> states = CoverStates(_dicTileDatas.Positions());
    auto state = states.begin();
    for (const auto& [pos, tile] : _dicTileDatas) {
        tile->SetClickState(static_cast<GEnum::TileCoverState>(*state++), /*useAni=*/false, forceSetClickMask);
    }
}

void GameController::CheckLocalClickState(TilePos centre) {
    const std::vector<TilePos> positions = _dicTileDatas.Positions();
    for (const auto& [pos, tile] : _dicTileDatas) {
        if (!InLocalRecheck(centre, pos)) continue;
        const auto state = static_cast<GEnum::TileCoverState>(CanClick(positions, pos));
        tile->SetClickState(state, /*useAni=*/true, /*forceSetClickMask=*/false);
    }
}

void GameController::SetCellTileClickEnable(bool enable) {
    for (const auto& [pos, tile] : _dicTileDatas) SetTileEnable(*tile, enable);
}

void GameController::SetTileEnable(CellTile& tile, bool enable) const {
    // A promised tile stays disabled even when `enable` is true, so enabling the whole board
    // cannot free a tile that a match already holds.
    tile.SetEnable(enable && std::ranges::count(_promisedTiles, &tile, &TileRef::Get) == 0);
}

void GameController::DoFadeShadow(float endValue, float time) {
    for (const auto& [pos, tile] : _dicTileDatas) tile->DoFadeShadow(endValue, time);
}

void GameController::RefreshTileTheme() {
    for (const auto& [pos, tile] : _dicTileDatas) tile->RefreshTheme();
}

void GameController::Undo(const UndoHistoryData& record) {
    // Selection, hint and flying tiles are settled first, while the board is still the one they
    // refer to.
    InterruptPlay();
    for (const auto& [pos, tile] : record.DicData) {
        tile->Undo();
        _dicTileDatas.Insert(pos, tile);
        CheckLocalClickState(pos);
    }
    MagicManager::Instance().Undo(record);
    ResetTileSortingLayer();
    Bus::Send<GEvent_Refresh_Match>();
}

void GameController::BlockInput() {
    _blocksInput = true;
    UIKit::SetPointEnable(false);
}

void GameController::ReleaseInput() {
    // Clears the flag as it tests it, so a second call does nothing.
    if (std::exchange(_blocksInput, false)) UIKit::SetPointEnable(true);
}

float GameController::EffectScale() const {
    constexpr float kEffectTileWidth = 296;
    // A tile 148 wide gives 148 / 296 = 0.5.
    return _levelData->TileSize.x / kEffectTileWidth;
}

int GameController::Draw(int count) {
    return Random::Range(0, count);
}

}  // namespace lantern
