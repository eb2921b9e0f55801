#pragma once

#include <memory>

#include "board/flow/LevelScreens.h"
#include "board/levels/LevelData.h"
#include "core/DrovSingleton.h"
#include "engine/host/DateTime.h"

namespace lantern {

class CellTile;
class GameController;
class SceneObject;
struct UndoHistoryData;

/// Runs one level from its start to its win or loss. Screens and tiles reach the level's board only through it.
class GameManager : public DrovSingleton<GameManager> {
public:
    GameManager();
    ~GameManager();

    /// Deals a level on the open game screen. Without `autoStart` it stays hidden until `PlayStartGameAni`.
    void InitGame(std::shared_ptr<LevelData> levelData, bool autoStart);
    void PlayStartGameAni();
    void RestartGame();
    /// Empties the board, ends all that it had under way and gives back the input it blocked. Harmless at any time.
    void ExitGame();
    /// `ExitGame`, if the level is played on that screen.
    void ExitGameOn(const GameHud& hud);

    /// Wins the level at once, for developers.
    void CompleteGame();
    /// The win and the loss, as the mode of `T` reports them.
    template <class T>
    void CompleteGame(const T& levelData);
    template <class T>
    void LossGame(const T& /*levelData*/) {
        BeginLoss();
    }
    void OpenLossPanel();
    /// Asks for a rating if this level is one for it; `callback` follows either way.
    void ShowAppRatePop(const Action& callback);
    void PushPanelHome(BackHomeWay backHomeWay, bool checkPop = true, Action onComplete = {});

    /// Seconds that the level took; 0 until it is won.
    double GameDuration() const { return _gameDuration; }
    /// No classic level has ever been entered.
    bool IsTutorialLevel() const;
    /// The board of the level started last; none before the first.
    GameController* Controller() const { return _gameController.get(); }
    /// The game screen, if one is open.
    static GameHud* FindHud();

    // The rest is passed on to the `GameController`, which describes it. Before the first level the `CanUse` tests
    // are false, the cancels, the theme refresh and the refit do nothing, and all else throws `std::logic_error`.

    bool IsTutorial() const;
    int GetTileCount() const;
    int GetMatchCount() const;
    void RefreshTileTheme();
    /// The room that the screen leaves the board has changed.
    void RefitBoard();

    bool CanUseHint() const;
    bool HavaHintPath() const;
    bool Hint();
    bool CanUseShuffle() const;
    void Shuffle(Action onComplete = {});
    bool CanUseUndo() const;
    void Undo(const UndoHistoryData& record);
    void AutoMatch();

    void SetSelect(CellTile& tile, GEnum::ClickType clickType);
    void ForceSelect(CellTile& tile, bool isSelect);
    void CancelSelectAndDrag();
    bool CanMatch(const CellTile& tile1, const CellTile& tile2) const;
    void Match(CellTile& tile1, CellTile& tile2);
    bool IsLeftCover(TilePos pos) const;
    bool IsRightCover(TilePos pos) const;
    void ShowOperatToast(Vec2 position);

    void SetDragging(CellTile* tile);
    bool IsDragging() const;
    CellTile* DraggingCellTile() const;
    void CancelDrag();
    SceneObject& GetTileTempHolder() const;
    void AddMoveBackTile(CellTile& tile);
    void RemoveMoveBackTile(CellTile& tile);
    int GetMoveBackTileCount() const;
    void ResetTileSortingLayer();

private:
    GameController& Board() const;
    std::unique_ptr<GameController> MakeController(const LevelData& levelData);
    void CelebrateWin(Action startNextLevel);
    void ShowComplete(const Action& startNextLevel);
    void BeginLoss();
    /// For a pop-up to call back: it does nothing once the present deal is over.
    Action WhileDealt(Action action) const;

    Ref<GameHud> _panelGame;
    std::unique_ptr<GameController> _gameController;
    DateTime _gameStartTime;
    double _gameDuration = 0;
};

}  // namespace lantern
