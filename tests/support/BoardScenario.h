#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/rules/TilePos.h"
#include "drive/Reach.h"
#include "support/Scenario.h"

namespace lantern {

class CellTile;
class GameController;

/// A scenario with a player who can play the board, by real touches.
class BoardScenario : public Scenario {
protected:
    using Move = std::pair<TilePos, TilePos>;
    struct Tile {
        TilePos pos;
        int face = 1;
        bool down = false;
    };

    /// For the next launch: a player past the tutorials who has reached this level, counted from 1.
    void GivenLevel(int number);
    /// That player, whom the race's introduction and its daily tip leave alone, with the level ready to play.
    void LaunchInLevel(int number);
    /// Replaces the board in play by a classic level of these tiles, and waits for it.
    void Deal(const std::vector<Tile>& tiles, int levelIndex = 0);
    /// Until the game screen is on top and every tile can be touched.
    void AwaitBoard();

    void TapTile(TilePos pos);
    void PlayPair(TilePos first, TilePos second);
    /// The pair a hint would show.
    void PlayPair();
    /// Matches every pair in one combo, and returns as the last one leaves. Should the deal have no solution left, it
    /// is shuffled for free.
    void ClearBoard();
    /// A way to clear the board in play in one combo, without shuffling; nothing when none was found.
    static std::optional<std::vector<Move>> Solution();
    /// Clears the board, and taps through whatever follows until the next level is ready.
    void WinLevel();
    /// Plays into a dead end on a small board of its own, and returns as the last pair leaves.
    void LoseLevel();

    static GameController& Board();
    /// Throws when no tile lies there.
    static CellTile& TileAt(TilePos pos);
    /// "X Y" of a point that presses the tile, for a command. Throws when no finger could.
    static std::string PointOn(TilePos pos);
    static int TilesLeft();
};

}  // namespace lantern
