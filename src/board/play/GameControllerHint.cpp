// The search for a free pair, and the two things that act on it: the hint and the magic of a magic pair.

#include "board/flow/GameHud.h"
#include "board/items/MagicManager.h"
#include "board/play/GameController.h"
#include "board/rules/Pairs.h"
#include "board/tiles/CellTile.h"

namespace lantern {

std::optional<GameController::TilePair> GameController::GetHintData(bool ignoreEnable) const {
    const auto canTake = [ignoreEnable](const TileRef& tile) {
        return tile->GetClickMaskState() && (ignoreEnable || tile->GetEnable());
    };
    return FindHintPair(_dicTileDatas, canTake, [](const TileRef& tile) { return tile->GetTileValue(); });
}

bool GameController::Hint() {
    CancelHint();
    const auto pair = GetHintData(/*ignoreEnable=*/false);
    if (pair) _lstCurHintting = {pair->first, pair->second};
    for (const TileRef& tile : _lstCurHintting) tile->SetHintState(true);
    return pair.has_value();
}

void GameController::CancelHint() {
    for (const TileRef& tile : std::exchange(_lstCurHintting, {})) {
        if (tile) tile->SetHintState(false);
    }
}

std::optional<GameController::TilePair> GameController::AutoMatch(bool isAuto) {
    auto pair = GetHintData(/*ignoreEnable=*/false);
    if (pair && isAuto) MatchAsync(pair->first, pair->second);
    return pair;
}

/// The pair that the magic will clear is locked at once, so that nothing else can take it meanwhile.
void GameController::OnMatchCallBack(int tileValue) {
    if (tileValue != static_cast<int>(GEnum::TileValue::Magic)) return;
    ++_pendingMagicCount;
    const auto pair = AutoMatch(/*isAuto=*/false);
    if (!pair) return;
    for (const TileRef& tile : {pair->first, pair->second}) {
        if (tile.Get() == DraggingCellTile()) CancelDrag();
        LetGoOf(*tile);
    }
    _magicLockTiles.push_back(*pair);
}

void GameController::OnMatchMagic(Vec2 startPos) {
    MagicManager::Instance().AddMagicCount(2);
    if (_magicLockTiles.empty()) return;
    const auto [first, second] = _magicLockTiles.front();
    _magicLockTiles.pop_front();
    ++_takingAwayCount;
    // The end of the deal calls the trails off, so `this` outlives them.
    const auto strike = [this, first, second] {
        --_takingAwayCount;
        MatchAsync(first, second);
    };
    MagicManager::Instance().PlayEfxMagic(startPos, {first->GetShowPos(), second->GetShowPos()}, *_panelGame->RTEfxRoot,
                                          strike);
}

}  // namespace lantern
