/*
 * Checks the running game against rules that must hold and throws a Finding at the first one
 * broken. Check looks at what must be true in every frame, and between calls it keeps the time
 * when input was last free and the board as last checked. CheckQuietBoard is stricter and keeps
 * nothing, since its rules hold only once the tiles have settled.
 */
#include "soak/Invariants.h"

#include <fmt/format.h>

#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "core/pools/PoolManager.h"
#include "core/status/StatusUtil.h"
#include "drive/Reach.h"
#include "engine/host/Clock.h"
#include "ui/panels/UIKit.h"

namespace lantern {

void Invariants::Check() {
    CheckFaults();
    CheckInputBlock();
    CheckCoverStates();
    CheckInventory();
}

void Invariants::CheckFaults() {
    const std::vector<std::string> faults = Logger::TakeFaults();
    if (!faults.empty()) throw Finding("logged: {}", fmt::format("{}", fmt::join(faults, "; ")));
}

void Invariants::CheckInputBlock() {
    // In game time, which stands still under an ad. The ad takes touches all the same.
    constexpr double kLongestBlock = 15;
    // While input is free, the mark moves along with the clock. If it was last free at 20 s, a
    // check at 35 s still passes and a later one throws.
    if (UIKit::IsPointEnabled()) _lastFreeTime = Clock::Time();
    if (Clock::Time() - _lastFreeTime > kLongestBlock) throw Finding("input is blocked for {} s", kLongestBlock);
}

void Invariants::CheckCoverStates() {
    const GameController* board = GameManager::Instance().Controller();
    if (!board) return;
    std::vector<TilePos> positions;
    std::vector<CoverState> states;
    positions.reserve(board->Tiles().size());
    states.reserve(board->Tiles().size());
    for (const auto& [pos, tile] : board->Tiles()) {
        if (tile->GetTilePos() != pos)
            throw Finding("the tile at {} {} {} believes itself elsewhere", pos.x, pos.y, pos.z);
        positions.push_back(pos);
        states.push_back(static_cast<CoverState>(tile->GetClickState()));
    }
    if (positions == _positions && states == _states) return;
    // Both lists follow the order of the board's tiles, so each stored state is compared with the
    // rules' answer for the same position.
    if (states != CoverStates(positions)) throw Finding("the stored cover states differ from the rules'");
    _positions = std::move(positions);
    _states = std::move(states);
}

void Invariants::CheckQuietBoard() {
    // The caller makes sure that there is a board.
    const GameController& board = *GameManager::Instance().Controller();
    if (!AllTilesAtRest()) throw Finding("a tile is out of its place");
    if (board.GetMatchCount() == 0) throw Finding("no move is left, and the game does not say so");
    if (UIKit::GetOpenPanels().size() > 1) throw Finding("a panel is open under the board");
    int selected = 0;
    for (const auto& [pos, tile] : board.Tiles()) {
        selected += tile->GetSelectState();
        if (tile->GetSelectState() && !tile->GetClickMaskState()) throw Finding("a blocked tile is selected");
        // A selected tile, or one that is not a back tile, must show its face. Any other must hide
        // it while a hint can be used, and may lie either way when none can.
        const bool mustShowFace = tile->GetSelectState() || !tile->IsBackTile();
        const bool mayShowFace = mustShowFace || !board.CanUseHint();
        if (tile->ShowsFront() ? !mayShowFace : mustShowFace) throw Finding("a tile lies the wrong way up");
    }
    if (selected > 1) throw Finding("{} tiles are selected", selected);
    // Besides tiles and shadows, there may be a hint's two glows and a lesson's hand and banner.
    const int extra = PoolManager::Instance().LentCount() - 2 * board.GetTileCount();
    // With 10 tiles, 24 lent objects pass and 25 do not.
    if (extra > 4) throw Finding("{} objects have not gone back to their pools", extra);
}

void Invariants::CheckInventory() {
    if (StatusUtil::Hint() < 0 || StatusUtil::Shuffle() < 0) throw Finding("the player owes an item");
}

}  // namespace lantern
