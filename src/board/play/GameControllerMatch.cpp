// A match from the touch to the empty places, and what it may end.

#include "board/flow/GameHud.h"
#include "board/play/GameController.h"
#include "board/play/UndoManager.h"
#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "board/tiles/LayerShading.h"
#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"

namespace lantern {

/// Each tile steps outwards, and then the two meet side by side.
struct GameController::Flight {
    // The midpoint between the two starting places, where the score effects play. Both ends lie
    // half a tile width to either side of it.
    Vec2 centre;
    Vec2 outward1;
    Vec2 end1;
    Vec2 outward2;
    Vec2 end2;
};

bool GameController::CanMatch(const CellTile& tile1, const CellTile& tile2) {
    return CompareValue(tile1.GetTileValue(), tile2.GetTileValue());
}

void GameController::Match(CellTile& tile1, CellTile& tile2) {
    // Starts the match and does not wait for it. The coroutine holds its own references, so the
    // tiles stay held while it is suspended.
    MatchAsync(tile1, tile2);
}

Task GameController::MatchAsync(TileRef tile1, TileRef tile2) {
    // A pair locked by magic is already promised when it gets here, so being promised is no reason
    // to refuse; having left the board is.
    if (!tile1 || !tile2 || tile1.Get() == tile2.Get() || !IsOnBoard(*tile1) || !IsOnBoard(*tile2)) co_return;
    SoundUtil::Vibrate(GameConfig::ShortVibrate, VibrateEffectType::EffectTick);
    SoundUtil::PlaySound(GSoundKey::Eff_tap_correct);
    // Raised before the first wait, so undo and refitting are held off at once. It is lowered once
    // per pair, by the first tile's flight in TakePairAway.
    ++_takingAwayCount;
    const Flight flight = PlanFlight(*tile1, *tile2);
    CancelHint();
    Bus::Send<GEvent_Take_Away_Tile>();
    if (StatusUtil::curTaskMatchCardId() == static_cast<int>(tile1->GetRealShowValue())) {
        Bus::Send(GEvent_UpdateDailyTask{.pair = 1});
    }
    // Both tiles are let go before the faces turn, since touches can still arrive during the wait.
    LetGoOf(*tile1);
    LetGoOf(*tile2);

    // The player sees both faces before the pair leaves.
    const Task firstTurn = tile1->ShowFrontAsync(/*useAni=*/true);
    // Both turns run at the same time, so the wait lasts as long as the slower one.
    co_await tile2->ShowFrontAsync(/*useAni=*/true);
    co_await firstTurn;

    TakePairAway(*tile1, *tile2, flight);
    ScorePair(*tile1, *tile2, flight.centre);
    Bus::Send<GEvent_Refresh_Match>();
    CheckTutorialState();
    CheckComplete();
    // Follows TakePairAway, so the search for a pair to lock no longer finds the tiles just
    // matched.
    OnMatchCallBack(tile2->GetTileValue());
}

GameController::Flight GameController::PlanFlight(const CellTile& tile1, const CellTile& tile2) const {
    // The first tile starts from where it is now, which may be where a drag left it; the second
    // counts from its place in the layout.
    const Vec2 a = tile1.Object().LocalPosition();
    const Vec2 b = tile2.GetRealPos();
    const Vec2 centre = (a + b) / 2.0f;
    const float side = a.x <= b.x ? -1 : 1;
    const float step = side * _takeAwayOffsetX;
    const Vec2 half(side * _levelData->TileSize.x / 2, 0);
    // With a.x = -100, b.x = 200 and tiles 80 wide, the centre is 50 and `side` is -1. The tiles
    // step out to -180 and 280, then meet at 10 and 90, exactly one width apart. With equal x the
    // first tile goes left.
    return {centre, {a.x + step, centre.y}, centre + half, {b.x - step, centre.y}, centre - half};
}

void GameController::TakePairAway(CellTile& tile1, CellTile& tile2, const Flight& flight) {
    // The flight is the tile's own work, which ends when the deal returns the tile, so `this` is safe in it.
    tile1.TakeAway(
        flight.outward1, flight.end1, [this] { --_takingAwayCount; }, [this, flight] { OnPairMet(flight.end1); });
    RemoveFromBoard(tile1);
    CheckForceTutorialState(tile1, tile2);
    tile2.TakeAway(flight.outward2, flight.end2);
    RemoveFromBoard(tile2);
    ShadeLayers(_dicTileDatas);
}

void GameController::RemoveFromBoard(const CellTile& tile) {
    // Erases all entries, because a magic pair is promised twice: when it is locked and again when
    // its match starts.
    std::erase_if(_promisedTiles, [&tile](const TileRef& promised) { return promised.Get() == &tile; });
    _dicTileDatas.Remove(tile.GetTilePos());
    // Must follow the removal, or the neighbours would still count this tile as covering them.
    CheckLocalClickState(tile.GetTilePos());
}

void GameController::OnPairMet(Vec2 point) {
    SoundUtil::Vibrate(GameConfig::LongVibrate, VibrateEffectType::DefaultAmplitude);
    SoundUtil::PlaySound(GSoundKey::Eff_match);
    // The first pair to meet releases all waiting magic. With two pending, OnMatchMagic runs
    // twice, and each call takes at most one locked pair from the queue.
    for (int pending = std::exchange(_pendingMagicCount, 0); pending > 0; --pending) OnMatchMagic(point);
}

void GameController::ScorePair(CellTile& tile1, CellTile& tile2, Vec2 centre) {
    const bool isMagic = tile1.GetRealShowValue() == GEnum::TileValue::Magic;
    // Counted first, because the effects and the step score stored for undo are both read from the
    // combo afterwards.
    ComboManager::Instance().AddCombo();
    PlayComboEfx(centre, isMagic);
    UndoManager::Instance().AddHistory({.DicData = {{tile1.GetTilePos(), tile1}, {tile2.GetTilePos(), tile2}},
                                        .ComboStepScore = ComboManager::Instance().GetComboStepScore(),
                                        .MatchMagic = isMagic});
}

void GameController::PlayComboEfx(Vec2 centre, bool isMagic) {
    ComboManager& combo = ComboManager::Instance();
    SceneObject& root = *_panelGame->RTEfxRoot;
    combo.PlayComboSound();
    combo.PlayMatchEfx(root, centre, EffectScale(), isMagic);
    combo.PlayComboEfx(*_panelGame->RTComboEfxRoot);
    combo.PlayComboScoreEfx(root, centre, EffectScale());
    combo.PlayComboAniEfx(*_panelGame->ComCombo, Vec2(0), 1);
}

Task GameController::CheckComplete() {
    if (!_dicTileDatas.empty()) {
        // Disabled tiles count here, so a pair that is still turning over or locked by magic does
        // not make the level lost.
        if (!GetHintData(/*ignoreEnable=*/true)) LossGame();
        co_return;
    }
    // Set before the wait, so undo, hint and shuffle are refused while the last pair is still
    // flying.
    _isGameComplete = true;
    BlockInput();
    // The last pair is still in the air; the win must not cut its flight short.
    co_await WaitUntil([this] { return _takingAwayCount == 0; });
    CompleteGame();
}

}  // namespace lantern
