// How large the tiles are, where they lie, which is drawn over which, and how they arrive.

#include "ads/AdManager.h"
#include "board/flow/GameHud.h"
#include "board/play/GameController.h"
#include "board/rules/BoardFit.h"
#include "board/rules/DrawOrder.h"
#include "board/tiles/CellTile.h"
#include "board/tiles/LayerShading.h"
#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/sound/SoundUtil.h"
#include "engine/host/Bus.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

constexpr float kFlyInDistance = 300;
constexpr double kFlyInSeconds = 0.3;
constexpr double kFadeInSeconds = 0.12;
constexpr double kFlyInDelayPerLayer = 0.05;
constexpr double kRefitSeconds = 0.25;

}  // namespace

Task GameController::CalculateTileLayout(bool autoStart, std::function<void(bool)> callBack) {
    // A screen that has only just opened knows the container's size a frame later.
    co_await NextFrame();
    FitTiles(GridCounts(_dicTileDatas.Positions()));
    CalculateTilePos(/*resetWidthHigh=*/true);
    ResetTileSortingLayer();
    co_await NextFrame();
    if (callBack) callBack(autoStart);
}

void GameController::FitTiles(glm::ivec2 counts) {
    _levelData->TileSize = FitTileSize(counts, GetLeftestPos().z, _panelGame->TileContent->Size());
    _takeAwayOffsetX = _levelData->TileSize.x;
    ResetTileSize();
}

Task GameController::RefitBoard() {
    // A tile that is flying, turning over or being dragged would land where it was going.
    co_await WaitUntil([this] { return IsAtRest(); });
    const Vec2 before = _levelData->TileSize;
    FitTiles(_tileLayoutCounts);
    if (_levelData->TileSize == before) co_return;
    CalculateTilePos(/*resetWidthHigh=*/false);
    for (const auto& [pos, tile] : _dicTileDatas) {
        tile->LocalPosition(tile->GetShowPos(), kRefitSeconds, 0, Ease::OutQuad).OwnedBy(this);
    }
}

bool GameController::IsAtRest() const {
    return CanUseShuffle() && _takingAwayCount == 0 && !IsDragging() && _curMoveBackTileList.empty();
}

TilePos GameController::GetLeftestPos() const {
    std::vector<TilePos> positions;
    for (const auto& record : _levelData->TileDatas) positions.push_back(record->Pos);
    return lantern::GetLeftestPos(positions);
}

void GameController::ResetTileSize() {
    const Vec2 size = _levelData->TileSize;
    const float scale = size.x / GameConfig::TileLayoutWidth;
    for (const TileRef& tile : _lstObjTiles) {
        tile->Object().SetSize(size);
        tile->CalculateTileOffset(size);
        tile->SetEfxSelectSize(scale);
        tile->SetEfxHintSize(scale);
        tile->SetValueImageScale(scale);
        tile->SetSelectOffsetDistance(size.x / GameConfig::SelectOffsetPosRate);
        tile->ForceSyncShadowSize(scale * Vec2(GameConfig::TileShadowLayoutWidth, GameConfig::TileShadowLayoutHeight));
        tile->SetColliderScale(scale);
    }
}

void GameController::CalculateTilePos(bool resetWidthHigh) {
    if (resetWidthHigh) _tileLayoutCounts = GridCounts(_dicTileDatas.Positions());
    glm::ivec2 counts = _tileLayoutCounts;
    if (counts.x <= 0) counts.x = static_cast<int>(_levelData->MaxSize.x);
    if (counts.y <= 0) counts.y = static_cast<int>(_levelData->MaxSize.y);
    // The matched tiles too: an undo brings a pair back to the place it left, at the size the board has now.
    for (const TileRef& tile : _lstObjTiles) {
        tile->SetRealPos(PlaceTile(tile->GetTilePos(), counts, _levelData->TileSize));
    }
}

/// Tiles that have left the board end up last, so a pair in flight stays on top. So does a dragged tile's shadow.
void GameController::ResetTileSortingLayer() {
    int place = 0;
    for (const BoardPiece& piece : DrawOrder(_dicTileDatas.Positions())) {
        const TileRef& tile = *_dicTileDatas.Find(piece.pos);
        if (tile.Get() == DraggingCellTile()) continue;
        (piece.isShadow ? tile->GetShadow() : tile->Object()).SetSiblingIndex(place++);
    }
    ShadeLayers(_dicTileDatas);
}

void GameController::OnCalculateTileLayoutComplete(bool autoStart) {
    // The tiles were borrowed hidden, and otherwise stay so.
    if (autoStart) PlayStartGameAni(autoStart);
}

void GameController::PlayStartGameAni(bool /*autoStart*/) {
    if (!IsDealt()) return;
    SoundUtil::PlaySound(GSoundKey::Eff_tool_refresh);
    Tween lastDealt;
    for (const TileRef& tile : _lstObjTiles) lastDealt = FlyIn(*tile);
    lastDealt.OnComplete([this] { FinishStartAni(); });
}

/// Each tile comes from the corner of its own quarter of the board.
Tween GameController::FlyIn(CellTile& tile) {
    const Vec2 place = tile.GetRealPos();
    const Vec2 corner(place.x > 0 ? 1 : -1, place.y >= 0 ? 1 : -1);
    const double delay = kFlyInDelayPerLayer * tile.GetTilePos().z;
    tile.SetLocalPosition(place + corner * kFlyInDistance);
    tile.SetShown(true);
    tile.SetEnable(false);
    tile.FadeIn(kFadeInSeconds, delay);
    return tile.LocalPosition(tile.GetShowPos(), kFlyInSeconds, delay, Ease::Linear)
        .OwnedBy(this)
        .OnComplete([this, &tile] { SetTileEnable(tile, true); });
}

void GameController::FinishStartAni() {
    _isReady = true;
    Bus::Send<GEvent_Game_Init_Complete>();
    GameInitComplete();
    AdManager::Instance().ShowBanner();
}

void GameController::GameInitComplete() {
    SetCellTileClickEnable(true);
    _blocksInput = false;
    UIKit::SetPointEnable(true);
}

}  // namespace lantern
