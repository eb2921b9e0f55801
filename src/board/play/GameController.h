#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/levels/LevelData.h"
#include "board/rules/BoardMap.h"
#include "board/scoring/EffectLoans.h"
#include "core/config/GEnum.h"
#include "engine/motion/Tween.h"

namespace lantern {

class CellTile;
class GameHud;
struct UndoHistoryData;

/// The board of one level: which tile lies where, and what the player may do with it. The modes derive from it.
///
/// It owns all the work of a deal, which therefore ends with a restart or an exit. Each section below has a source
/// file of its own; the rules they apply are in `board/rules/`.
class GameController : public Lifetime {
public:
    using TileRef = Ref<CellTile>;
    using TilePair = std::pair<TileRef, TileRef>;

    virtual ~GameController() = default;

    // The board (GameController.cpp)

    const BoardMap<TileRef>& Tiles() const { return _dicTileDatas; }
    /// The tiles of the level, matched or not.
    int GetTileCount() const { return static_cast<int>(_levelData->TileDatas.size()); }
    /// The pairs that could be taken now.
    int GetMatchCount() const;
    /// The lesson on magic tiles is running.
    bool IsTutorial() const { return _isTutorial; }
    bool IsLeftCover(TilePos target) const;
    bool IsRightCover(TilePos target) const;
    bool IsTopCover(TilePos target) const;
    void SetCellTileClickEnable(bool enable);
    void DoFadeShadow(float endValue, float time);
    void RefreshTileTheme();
    bool CanUseUndo() const { return !_isGameComplete && _takingAwayCount == 0; }
    void Undo(const UndoHistoryData& record);

    /// Blocks all input, remembering that it is the board that has to give it back.
    void BlockInput();
    /// Lifts the board's own block, and nobody else's.
    void ReleaseInput();

    // The deal (GameControllerDeal.cpp)

    void InitGame(GameHud& panelGame, std::shared_ptr<LevelData> levelData, bool autoStart);
    /// Deals the same faces on the positions as loaded.
    void RestartGame();
    virtual void ExitGame();
    /// Tiles are lent to it: it was dealt, and has not been left.
    bool IsDealt() const { return !_lstObjTiles.empty(); }

    // Size, places and draw order (GameControllerLayout.cpp)

    /// The tiles fly in. Without `autoStart` it is the late start of a board that was laid out hidden.
    void PlayStartGameAni(bool autoStart);
    void ResetTileSortingLayer();
    /// The tile container has changed size: once every tile is at rest, they are sized and placed anew in it.
    Task RefitBoard();

    // Selection and dragging (GameControllerSelect.cpp)

    /// A press or release on a free tile.
    void SetSelect(CellTile& tile, GEnum::ClickType clickType);
    bool IsPreSelect(const CellTile& tile) const { return _preSelectTile.Get() == &tile; }
    void ForceSelect(CellTile& tile, bool isSelect);
    void CancelSelectAndDrag();
    void CancelDrag();
    void SetDrag(CellTile* tile);
    bool IsDragging() const { return DraggingCellTile() != nullptr; }
    CellTile* DraggingCellTile() const { return _curDragTile; }
    SceneObject& GetTileTempHolder() const;
    void AddMoveBackTile(CellTile& tile);
    void RemoveMoveBackTile(CellTile& tile);
    int GetMoveBackTileCount() const { return static_cast<int>(_curMoveBackTileList.size()); }
    /// Lands every tile that is flying back from a drag.
    void KillAllMoveBackTile();
    /// Explains, at that place on the board, why a tile cannot be taken.
    void ShowOperatToast(Vec2 pos);

    // Matching, and the end of the level (GameControllerMatch.cpp)

    static bool CanMatch(const CellTile& tile1, const CellTile& tile2);
    static bool CompareValue(int value1, int value2) { return value1 == value2; }
    /// The caller has tested the faces. Nothing happens when one of the tiles has left the board.
    void Match(CellTile& tile1, CellTile& tile2);
    virtual void CompleteGame() {}
    virtual void LossGame() {}

    // Hints and magic pairs (GameControllerHint.cpp)

    /// The first free pair in board order.
    std::optional<TilePair> GetHintData(bool ignoreEnable) const;
    bool HavaHintPath() const { return GetHintData(/*ignoreEnable=*/false).has_value(); }
    bool CanUseHint() const { return !_isGameComplete && _lstCurHintting.empty(); }
    /// False when there is no pair to show.
    bool Hint();
    void CancelHint();
    /// The pair a hint would show; with `isAuto` it is matched at once.
    std::optional<TilePair> AutoMatch(bool isAuto);

    // The shuffle (GameControllerShuffle.cpp)

    /// Only while every tile on the board is at the player's disposal.
    bool CanUseShuffle() const { return _isReady && !_isGameComplete && _promisedTiles.empty(); }
    /// Input is blocked until `onComplete` runs. When the shuffle cannot be used, that is at once.
    Task Shuffle(Action onComplete);

protected:
    /// May change the level's values before they are dealt.
    virtual void InitSpecialGame() {}
    /// The deal. A mode adds its own set-up of the screen.
    virtual void InitGameUI();
    /// The tiles have flown in.
    virtual void GameInitComplete();
    /// A deal is over: a mode gives back what it borrowed for it.
    virtual void OnDealEnded() {}
    virtual Task CheckComplete();
    virtual void PlayComboEfx(Vec2 centre, bool isMagic);
    /// After every change of the selection, and after every match.
    virtual void CheckTutorialState() {}
    /// During a match, when its first tile has left the board.
    virtual void CheckForceTutorialState(CellTile& /*first*/, CellTile& /*second*/) {}

    /// The scale at which effects suit the tiles.
    float EffectScale() const;
    /// The rules' source of luck.
    static int Draw(int count);

    std::shared_ptr<LevelData> _levelData;
    Ref<GameHud> _panelGame;
    BoardMap<TileRef> _dicTileDatas;
    TileRef _curSelectTile;
    bool _isTutorial = false;

private:
    struct Flight;

    void CheckAllClickState(bool forceSetClickMask);
    void CheckLocalClickState(TilePos centre);
    bool IsOnBoard(const CellTile& tile) const;
    void SetTileEnable(CellTile& tile, bool enable) const;

    void Deal(bool autoStart);
    void AssignFaces();
    void BorrowTile(const std::shared_ptr<TileData>& record);
    void RecycleTiles();
    void ResetData();

    Task CalculateTileLayout(bool autoStart, std::function<void(bool)> callBack);
    /// Sizes the tiles for a board of `counts` in the tile container.
    void FitTiles(glm::ivec2 counts);
    bool IsAtRest() const;
    TilePos GetLeftestPos() const;
    void ResetTileSize();
    void CalculateTilePos(bool resetWidthHigh);
    void OnCalculateTileLayoutComplete(bool autoStart);
    Tween FlyIn(CellTile& tile);
    void FinishStartAni();

    void PressTile(CellTile& tile);
    void ReleaseTile(CellTile& tile);
    /// Promises a tile to a match: it is disabled, and no longer selected, pressed, dragged or flying back.
    void LetGoOf(CellTile& tile);
    /// Lets go of all tiles, and ends the hint and the combo, before the board changes under them.
    void InterruptPlay();

    Task MatchAsync(TileRef tile1, TileRef tile2);
    Flight PlanFlight(const CellTile& tile1, const CellTile& tile2) const;
    void TakePairAway(CellTile& tile1, CellTile& tile2, const Flight& flight);
    void RemoveFromBoard(const CellTile& tile);
    void OnPairMet(Vec2 point);
    void ScorePair(CellTile& tile1, CellTile& tile2, Vec2 centre);

    void OnMatchCallBack(int tileValue);
    void OnMatchMagic(Vec2 startPos);

    void DoShuffle();
    Task ShuffleGoCenterAnimation();
    Task ShuffleGoAwayAniamtion();

    /// Every tile of the deal, in deal order, with the shadows in the same order.
    std::vector<TileRef> _lstObjTiles;
    std::vector<Ref<SceneObject>> _lstObjShadow;
    /// A shuffle moves the level's records; a restart moves them back.
    std::vector<std::pair<std::shared_ptr<TileData>, TilePos>> _loadedPositions;
    int _tileBackThemeSkinIndex = -1;
    glm::ivec2 _tileLayoutCounts{0};
    float _takeAwayOffsetX = 0;

    /// Pressed, but not selected until it is released.
    TileRef _preSelectTile;
    TileRef _curDragTile;
    std::vector<TileRef> _curMoveBackTileList;
    std::vector<TileRef> _lstCurHintting;
    EffectLoans _operatToast;
    EffectLoans _shuffleEffects;

    /// Pairs and magic trails in the air.
    int _takingAwayCount = 0;
    /// As good as matched but still on the board: turning over, or locked by magic. Nothing enables them again.
    std::vector<TileRef> _promisedTiles;
    /// Magic matches whose magic is let loose when a pair next meets.
    int _pendingMagicCount = 0;
    std::deque<TilePair> _magicLockTiles;
    /// The tiles are neither flying in nor being shuffled.
    bool _isReady = false;
    bool _isGameComplete = false;
    bool _blocksInput = false;
};

}  // namespace lantern
