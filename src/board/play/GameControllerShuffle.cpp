// The shuffle: the tiles gather in the middle, are dealt anew there, and spread to their new places.

#include "board/flow/GameHud.h"
#include "board/play/GameController.h"
#include "board/play/UndoManager.h"
#include "board/rules/Shuffle.h"
#include "board/tiles/CellTile.h"
#include "core/GEvents.h"
#include "core/pools/ObjectPoolName.h"
#include "core/sound/SoundUtil.h"
#include "engine/host/Bus.h"

namespace lantern {
namespace {

// Scales a place about the local origin, so a tile at (100, -50) first swings out to (120, -60).
constexpr float GoAwayRate = 1.2f;
// Counted from the start of the gathering, so the sound comes about 0.1 s into the second move,
// after the 0.4 s swing outwards.
constexpr float ShuffleSoundDelayTime = 0.5f;
constexpr float GoAwayFromCurPosDuration = 0.4f;
constexpr float GoCenterDuration = 0.4f;
constexpr float GoAwayFromCenterDuration = 0.45f;
constexpr float GoTargetDuration = 0.35f;
constexpr float kRestSeconds = 0.1f;
constexpr float kEffectSeconds = 2;
/// A pile of shadows would be a black blot.
constexpr float kGatheredShadowAlpha = 0.01f;

/// All tiles take equally long, so the last one's tween stands for all of them.
template <class Target>
Tween MoveAll(const BoardMap<GameController::TileRef>& board, float seconds, Target targetOf) {
    Tween last;
    for (const auto& [pos, tile] : board) last = tile->LocalPosition(targetOf(*tile), seconds, 0, Ease::OutQuart);
    return last;
}

}  // namespace

Task GameController::Shuffle(Action onComplete) {
    // A refused shuffle still calls onComplete, at once and before any input is blocked.
    if (!CanUseShuffle()) {
        if (onComplete) onComplete();
        co_return;
    }
    _isReady = false;
    BlockInput();
    InterruptPlay();
    // A record holds the positions its pair left, and after the redeal another tile may lie there.
    UndoManager::Instance().CleanHistory();
    SetCellTileClickEnable(false);

    // Not awaited: the fade runs beside both gathering moves and spans their 0.4 + 0.4 s.
    DoFadeShadow(kGatheredShadowAlpha, GoAwayFromCurPosDuration + GoCenterDuration);
    co_await ShuffleGoCenterAnimation();
    DoShuffle();
    co_await Delay(kRestSeconds);
    DoFadeShadow(1, GoAwayFromCenterDuration + GoTargetDuration);
    co_await ShuffleGoAwayAniamtion();

    SetCellTileClickEnable(true);
    _isReady = true;
    ReleaseInput();
    if (onComplete) onComplete();
    Bus::Send<GEvent_Refresh_Match>();
}

Task GameController::ShuffleGoCenterAnimation() {
    After(this, ShuffleSoundDelayTime, [] { SoundUtil::PlaySound(GSoundKey::Eff_tool_refresh); });
    // The second move waits for the first to end, because both drive the same local position.
    co_await MoveAll(_dicTileDatas, GoAwayFromCurPosDuration,
                     [](const CellTile& tile) { return tile.Object().LocalPosition() * GoAwayRate; });
    co_await MoveAll(_dicTileDatas, GoCenterDuration, [](const CellTile&) { return Vec2(0); });
}

Task GameController::ShuffleGoAwayAniamtion() {
    _shuffleEffects.ShowFor(kEffectSeconds, ObjectPoolName::EFX_SHUFFLE_POOL, *_panelGame->RTEfxRoot);
    co_await MoveAll(_dicTileDatas, GoCenterDuration,
                     [](const CellTile& tile) { return tile.GetRealPos() * GoAwayRate; });
    co_await MoveAll(_dicTileDatas, GoTargetDuration, [](const CellTile& tile) { return tile.GetShowPos(); });
}

void GameController::DoShuffle() {
    // Copied before the board is cleared. Tiles() and Positions() both walk in slot order, so one
    // index names the same tile in the copy, the values and the moves.
    const std::vector<TileRef> tiles = _dicTileDatas.Tiles();
    if (tiles.size() % 2 != 0) return Logger::Error("列表中的元素数量必须为偶数。");
    std::vector<int> values;
    values.reserve(tiles.size());
    for (const TileRef& tile : tiles) values.push_back(tile->GetTileValue());
    const Redeal redeal = PlanRedeal(_dicTileDatas.Positions(), values, Draw);

    // Insert throws on a taken position, so the old entries must go first. Clearing drops the
    // holes too, so the order of the moves becomes the new slot order.
    _dicTileDatas.Clear();
    for (const auto& [index, pos] : redeal.moves) {
        tiles[index]->SetTilePos(pos);
        _dicTileDatas.Insert(pos, tiles[index]);
    }
    if (redeal.flattened) {
        CalculateTileLayout(/*autoStart=*/true, {});
    } else {
        CalculateTilePos(/*resetWidthHigh=*/false);
        ResetTileSortingLayer();
    }
    CheckAllClickState(/*forceSetClickMask=*/true);
}

}  // namespace lantern
