// From a loaded level to tiles on the board, and back to an empty one.

#include <set>

#include <fmt/ranges.h>

#include "board/flow/GameHud.h"
#include "board/flow/LevelHooks.h"
#include "board/items/MagicManager.h"
#include "board/play/GameController.h"
#include "board/play/UndoManager.h"
#include "board/scoring/ComboManager.h"
#include "board/themes/ThemeManager.h"
#include "board/tiles/CellTile.h"
#include "core/pools/PoolManager.h"
#include "core/status/StatusUtil.h"
#include "core/util/Util.h"

namespace lantern {
namespace {

/// It stays hidden until the board is laid out. Throws when the pool has nothing to give.
SceneObject& Borrow(const char* pool, SceneObject& parent, std::string name) {
    const Ref<SceneObject> object = BorrowInto(pool, parent);
    object->SetName(std::move(name));
    return *object;
}

}  // namespace

void GameController::InitGame(GameHud& panelGame, std::shared_ptr<LevelData> levelData, bool autoStart) {
    _panelGame = panelGame;
    _levelData = std::move(levelData);
    // A negative index means that no skin is drawn yet. AssignFaces draws one on the first deal,
    // and a restart keeps it because only this method resets it.
    _tileBackThemeSkinIndex = -1;
    _loadedPositions.clear();
    // Taken before Deal. Each position is stored with its record, not by index, so the later
    // reordering of `TileDatas` does not matter.
    for (const auto& record : _levelData->TileDatas) _loadedPositions.emplace_back(record, record->Pos);
    Deal(autoStart);
    // Comes after Deal, whose ResetData resets the combo. The layout waits for a frame, so this
    // still runs before the tiles fly in.
    ComboManager::Instance().Init(GetTileCount(), panelGame.GOComboScoreOne, panelGame.GOComboScoreTwo,
                                  panelGame.GOComboScoreThree);
}

void GameController::RestartGame() {
    RecycleTiles();
    // Must precede Deal, because BorrowTile files each tile under its record's current position.
    for (const auto& [record, pos] : _loadedPositions) record->Pos = pos;
    Deal(/*autoStart=*/true);
}

void GameController::ExitGame() {
    // Goes before ResetData: recycling switches off the hint through `_lstCurHintting`, which
    // ResetData empties.
    RecycleTiles();
    ResetData();
    LevelHooks::Instance().LevelLeft.Emit();
}

void GameController::Deal(bool autoStart) {
    ResetData();
    InitGameUI();
    CalculateTileLayout(autoStart, [this](bool start) { OnCalculateTileLayoutComplete(start); });
}

void GameController::InitGameUI() {
    // Runs before the faces are drawn, so that values changed by a mode are the ones AssignFaces
    // reads.
    InitSpecialGame();
    // Fixes the deal order, which `_lstObjTiles` and `_lstObjShadow` then follow.
    _levelData->TileDatas = Util::RandomSort(_levelData->TileDatas);
    AssignFaces();
    for (const auto& record : _levelData->TileDatas) BorrowTile(record);
    CheckAllClickState(/*forceSetClickMask=*/true);
}

/// The faces replace the values, so that a restart finds no group left to draw for and deals the same again.
void GameController::AssignFaces() {
    ThemeManager& themes = ThemeManager::Instance();
    // The level being played is the one after the last completed: with 11 completed, this is 12.
    const int levelId = StatusUtil::LevelComplete() + 1;
    if (_tileBackThemeSkinIndex < 0) _tileBackThemeSkinIndex = themes.GetRandomTileBackThemeSkinIndex(levelId);

    std::vector<int> values;
    for (const auto& record : _levelData->TileDatas) values.push_back(record->Value);
    // Both results are read by the index of `values`, so `TileDatas` must not be reordered between
    // collecting the values and the loop below.
    const auto [faces, plates] = themes.GetRandomTileFrontList(values, levelId, _tileBackThemeSkinIndex);
    Logger::Info("当前关卡有 {} 对，牌值分别是： {}，随机到的牌面是： {}", values.size() / 2,
                 fmt::join(std::set(values.begin(), values.end()), ","),
                 fmt::join(std::set(faces.begin(), faces.end()), ","));

    for (std::size_t i = 0; i < values.size(); ++i) {
        TileData& record = *_levelData->TileDatas[i];
        record.Value = record.ShowValueSpriteIndex = faces[i];
        record.ShowBGSprite = plates[i];
        record.ShowThemeSkinIndex = _tileBackThemeSkinIndex;
    }
}

void GameController::BorrowTile(const std::shared_ptr<TileData>& record) {
    SceneObject& container = *_panelGame->TileContent;
    const std::string place = fmt::format("({}, {}, {})", record->Pos.x, record->Pos.y, record->Pos.z);
    SceneObject& object =
        Borrow(ObjectPoolName::CELL_TILE_POOL, container, fmt::format("{}:  {}", record->Value, place));
    SceneObject& shadow = Borrow(ObjectPoolName::CELL_TILE_SHADOW_POOL, container, "Shadow:" + place);
    const TileRef tile = object.GetComponent<CellTile>();
    tile->SetShadow(shadow);
    tile->SetData(record);
    _dicTileDatas.Insert(record->Pos, tile);
    // Matching removes a tile from `_dicTileDatas` but not from here. That lets the layout resize
    // matched tiles for an undo, and lets RecycleTiles return the whole deal.
    _lstObjTiles.push_back(tile);
    _lstObjShadow.emplace_back(shadow);
}

void GameController::RecycleTiles() {
    CancelHint();
    // The member is emptied before the tiles go back, so IsDealt is already false while they are
    // being returned.
    for (const TileRef& tile : std::exchange(_lstObjTiles, {})) {
        if (tile) PoolManager::Instance().ReturnObjectToPool(&tile->Object());
    }
    for (const auto& shadow : std::exchange(_lstObjShadow, {})) PoolManager::Instance().ReturnObjectToPool(shadow);
}

void GameController::ResetData() {
    _operatToast.CancelAll();
    _shuffleEffects.CancelAll();
    // Whatever was turning, flying or waiting belonged to the deal that is over.
    EndOwnedWork();
    MagicManager::Instance().CancelTrails();
    // The callbacks that would count pairs down belong to the old deal. A count left above zero
    // would keep undo disabled and make CheckComplete wait on.
    _takingAwayCount = _pendingMagicCount = 0;
    _promisedTiles.clear();
    _magicLockTiles.clear();
    // `_isReady` turns true again only in FinishStartAni, so shuffling and refitting wait until
    // the new tiles have landed.
    _isReady = _isGameComplete = _isTutorial = false;

    _dicTileDatas.Clear();
    _lstCurHintting.clear();
    _curMoveBackTileList.clear();
    _curSelectTile = _preSelectTile = _curDragTile = nullptr;
    _tileLayoutCounts = {0, 0};
    // Every deal starts with ResetData, so this hook also runs before the first one, when a mode
    // has borrowed nothing yet.
    OnDealEnded();

    UndoManager::Instance().Init();
    ComboManager::Instance().ResetCombo();
    ComboManager::Instance().ForceCompleteAllSequence();
}

}  // namespace lantern
