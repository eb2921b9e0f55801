// What `GameManager` passes on to the board of the level in play.

#include <stdexcept>

#include "board/flow/GameManager.h"
#include "board/items/ItemManager.h"
#include "board/play/GameController.h"

namespace lantern {

// The controller outlives its deal, so this still succeeds after ExitGame; a caller that needs
// tiles in play must ask IsDealt as well. The exception turns a call before the first InitGame
// into a clear error instead of a null dereference.
GameController& GameManager::Board() const {
    if (!_gameController) throw std::logic_error("No level has been started");
    return *_gameController;
}

// Before the first level the answer is simply no, so a button can ask at any time. The two tests
// below work the same way.
bool GameManager::CanUseHint() const {
    return _gameController && _gameController->CanUseHint();
}

bool GameManager::CanUseShuffle() const {
    return _gameController && _gameController->CanUseShuffle();
}

bool GameManager::CanUseUndo() const {
    return _gameController && _gameController->CanUseUndo();
}

// Before the first level there are no tiles to redraw, so the call is ignored instead of throwing.
void GameManager::RefreshTileTheme() {
    if (_gameController) _gameController->RefreshTileTheme();
}

// A controller alone is not enough here: after ExitGame it remains without a dealt board, so there
// is nothing to fit until the next deal.
void GameManager::RefitBoard() {
    if (_gameController && _gameController->IsDealt()) _gameController->RefitBoard();
}

// Cancelling when no level has been started is no error, while starting a drag through SetDragging
// would throw.
void GameManager::CancelSelectAndDrag() {
    if (_gameController) _gameController->CancelSelectAndDrag();
}

void GameManager::CancelDrag() {
    if (_gameController) _gameController->CancelDrag();
}

// The use is reported first, then the board takes the move back. Hint and Shuffle below report
// nothing here.
void GameManager::Undo(const UndoHistoryData& record) {
    ItemManager::Instance().UseItemCountAnalytice(GEnum::ItemType::Undo);
    Board().Undo(record);
}

// Passes false because the start is asked for separately, after InitGame has left the board
// hidden.
void GameManager::PlayStartGameAni() {
    Board().PlayStartGameAni(/*autoStart=*/false);
}

// The callback may be empty, which is its default, and is handed on without a test.
void GameManager::Shuffle(Action onComplete) {
    Board().Shuffle(std::move(onComplete));
}

void GameManager::AutoMatch() {
    Board().AutoMatch(/*isAuto=*/true);
}

// Calls a static function, so it does not go through Board and needs no controller.
bool GameManager::CanMatch(const CellTile& tile1, const CellTile& tile2) const {
    return GameController::CanMatch(tile1, tile2);
}

void GameManager::SetDragging(CellTile* tile) {
    Board().SetDrag(tile);
}

bool GameManager::IsTutorial() const {
    return Board().IsTutorial();
}

int GameManager::GetTileCount() const {
    return Board().GetTileCount();
}

int GameManager::GetMatchCount() const {
    return Board().GetMatchCount();
}

bool GameManager::HavaHintPath() const {
    return Board().HavaHintPath();
}

bool GameManager::Hint() {
    return Board().Hint();
}

// Like the other calls that take a tile, this one goes to Board without a test: tiles come with a
// started level, so an earlier call is a programming error and throws.
void GameManager::SetSelect(CellTile& tile, GEnum::ClickType clickType) {
    Board().SetSelect(tile, clickType);
}

void GameManager::ForceSelect(CellTile& tile, bool isSelect) {
    Board().ForceSelect(tile, isSelect);
}

void GameManager::Match(CellTile& tile1, CellTile& tile2) {
    Board().Match(tile1, tile2);
}

bool GameManager::IsLeftCover(TilePos pos) const {
    return Board().IsLeftCover(pos);
}

bool GameManager::IsRightCover(TilePos pos) const {
    return Board().IsRightCover(pos);
}

void GameManager::ShowOperatToast(Vec2 position) {
    Board().ShowOperatToast(position);
}

bool GameManager::IsDragging() const {
    return Board().IsDragging();
}

CellTile* GameManager::DraggingCellTile() const {
    return Board().DraggingCellTile();
}

// Gives a reference, so there is no null to test for; before the first level it throws instead.
SceneObject& GameManager::GetTileTempHolder() const {
    return Board().GetTileTempHolder();
}

void GameManager::AddMoveBackTile(CellTile& tile) {
    Board().AddMoveBackTile(tile);
}

void GameManager::RemoveMoveBackTile(CellTile& tile) {
    Board().RemoveMoveBackTile(tile);
}

int GameManager::GetMoveBackTileCount() const {
    return Board().GetMoveBackTileCount();
}

void GameManager::ResetTileSortingLayer() {
    Board().ResetTileSortingLayer();
}

}  // namespace lantern
