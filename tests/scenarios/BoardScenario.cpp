/*
 * Plays the board for the scenario tests: it sets the stored state a level starts from, deals
 * boards, taps pairs, and brings a level to a win or a dead end. To clear a board it first
 * searches for a full run of moves on a copy, then taps that run on the live one. The copy must
 * therefore follow the game's own rules for cover and magic, or a later move would name a tile
 * that is gone.
 */
#include "support/BoardScenario.h"

#include <algorithm>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "board/play/GameController.h"
#include "board/rules/Cover.h"
#include "board/tiles/CellTile.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Clock.h"
#include "engine/host/Random.h"

namespace lantern {
namespace {

using Move = std::pair<TilePos, TilePos>;

/// A copy of the board to try moves on, in the board's order, which decides the pair that magic takes.
class Rehearsal {
public:
    explicit Rehearsal(const GameController& board) {
        for (const auto& [pos, tile] : board.Tiles()) {
            _positions.push_back(pos);
            _faces[pos] = tile->GetTileValue();
        }
    }

    /// Plays at random, the higher of two pairs first. Nothing when that ends in a dead end.
    std::optional<std::vector<Move>> PlayOut(RandomSource& random) {
        std::vector<Move> moves;
        for (auto pairs = FreePairs(); !pairs.empty(); pairs = FreePairs()) {
            const auto any = [&] { return pairs[random.Range(0, static_cast<int>(pairs.size()))]; };
            // Of two random draws the one on higher layers wins, since upper tiles hold lower ones
            // down: layers 2 and 2 beat 0 and 1, and a tie keeps the first draw. Low pairs still
            // come up when both draws are low.
            moves.push_back(std::ranges::max({any(), any()}, {}, [](Move m) { return m.first.z + m.second.z; }));
            Take(moves.back());
        }
        return _positions.empty() ? std::optional(moves) : std::nullopt;
    }

private:
    std::vector<Move> FreePairs() const {
        const std::vector<CoverState> states = CoverStates(_positions);
        std::vector<TilePos> free;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i] == CoverState::NoCover) free.push_back(_positions[i]);
        }
        std::vector<Move> pairs;
        for (auto a = free.begin(); a != free.end(); ++a) {
            // Starting after the first tile lists each pair once: three free tiles of one face
            // give three pairs.
            for (auto b = a + 1; b != free.end(); ++b) {
                if (_faces.at(*a) == _faces.at(*b)) pairs.emplace_back(*a, *b);
            }
        }
        return pairs;
    }

    // A magic pair also takes the first free pair left after it, and so on if that one is magic
    // too. Faces stay in the map when tiles go, so the lookup after the erase still works.
    void Take(Move move) {
        std::erase(_positions, move.first);
        std::erase(_positions, move.second);
        if (_faces.at(move.first) != static_cast<int>(GEnum::TileValue::Magic)) return;
        if (const auto pairs = FreePairs(); !pairs.empty()) Take(pairs.front());
    }

    std::vector<TilePos> _positions;
    std::map<TilePos, int> _faces;
};

// Playing out uses a copy up, so each attempt gets a fresh one. An empty result means that 300
// attempts failed, not that no solution exists.
std::optional<std::vector<Move>> Solve(const GameController& board) {
    constexpr int kTries = 300;
    RandomSource random;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (auto moves = Rehearsal(board).PlayOut(random)) return moves;
    }
    return std::nullopt;
}

}  // namespace

// Levels count from 1 here and from 0 in the stored state: level 400 is stored as 399.
void BoardScenario::GivenLevel(int number) {
    for (const char* key : {"CurrentClassicLevelIndex", "HighestClassicLevelIndex", "LevelComplete"}) {
        Given(key, number - 1);
    }
    Given("IsCompleteTutorial", true);
    Given("IsEnterClassicLevel", true);
    Given("IsFirstEnterClassicFourthLevel", false);
}

void BoardScenario::LaunchInLevel(int number) {
    GivenLevel(number);
    Given("IsTutorialHustle", true);
    Launch();
    StatusUtil::SetHustlePopTime(Clock::Now().AddDays(1000));
    AwaitBoard();
}

void BoardScenario::Deal(const std::vector<Tile>& tiles, int levelIndex) {
    auto level = std::make_shared<ClassicLevelData>();
    level->Index = levelIndex;
    for (const Tile& tile : tiles) {
        TileData& record = *level->TileDatas.emplace_back(std::make_shared<TileData>());
        // The record is already in the list, so the first tile gets index 1.
        record.Index = static_cast<int>(level->TileDatas.size());
        record.Value = tile.face;
        record.Pos = tile.pos;
        record.IsBack = tile.down;
    }
    LevelManager::Instance().StartLevel(std::move(level), /*autoStart=*/true);
    AwaitBoard();
}

void BoardScenario::AwaitBoard() {
    Await("the board", IsBoardReady);
    // The upper layers land last, and the lesson on magic tiles lifts them later still.
    Do("wait 0.4");
}

void BoardScenario::TapTile(TilePos pos) {
    Do("tap {}", PointOn(pos));
}

// Does not wait for the pair to leave, so a test can watch its flight or play another pair
// meanwhile.
void BoardScenario::PlayPair(TilePos first, TilePos second) {
    TapTile(first);
    TapTile(second);
}

void BoardScenario::PlayPair() {
    const auto [first, second] = Board().GetHintData(/*ignoreEnable=*/false).value();
    PlayPair(first->GetTilePos(), second->GetTilePos());
    Await("the pair to leave", AllTilesEnabled);
}

void BoardScenario::ClearBoard() {
    GameManager::Instance().CancelSelectAndDrag();
    // During the lesson only the magic tiles can be touched.
    const auto isLessonOn = [] { return GameManager::FindHud()->ImgForceTutorialMask->IsActiveAndEnabled(); };
    if (isLessonOn()) {
        std::vector<TilePos> magic;
        for (const auto& [pos, tile] : Board().Tiles()) {
            if (tile->GetClickMaskState() && tile->GetRealShowValue() == GEnum::TileValue::Magic) magic.push_back(pos);
        }
        PlayPair(magic.at(0), magic.at(1));
        Await("the magic", AllTilesEnabled);
    }
    // Solved after the lesson, whose pair changes the board. A board without a solution is
    // shuffled and must settle before the next search.
    auto moves = Solve(Board());
    for (; !moves; moves = Solve(Board())) {
        GameManager::Instance().Shuffle();
        AwaitBoard();
    }
    // Pairs that magic takes are not in the list, because the game removes them itself.
    for (const auto& [first, second] : *moves) {
        PlayPair(first, second);
        Await("the pair to leave", AllTilesEnabled);
    }
    ASSERT_EQ(TilesLeft(), 0);
}

void BoardScenario::WinLevel() {
    ClearBoard();
    const auto moveOn = [this] {
        // Each poll taps at most one button, the first in this order that can be tapped, so the
        // screens after a win may come in any sequence.
        for (const char* button : {"BtnNext", "BtnContinue", "BtnTextClose", "BtnClose", "BtnPlay"}) {
            if (!CanTap(button)) continue;
            Do("tap {}", button);
            break;
        }
        return IsBoardReady();
    };
    Await("the next level", moveOn, 60);
    AwaitBoard();
}

// Once the two 3s are gone, a 2 lies on a 1 and a 1 lies on a 2. The free tops differ, and each
// one's match is under the other, so no pair is left.
void BoardScenario::LoseLevel() {
    Deal({{{1, 1, 0}, 1}, {{1, 1, 1}, 2}, {{5, 1, 0}, 2}, {{5, 1, 1}, 1}, {{1, 5, 0}, 3}, {{5, 5, 0}, 3}});
    PlayPair({1, 5, 0}, {5, 5, 0});
}

GameController& BoardScenario::Board() {
    return *Ref(GameManager::Instance().Controller());
}

CellTile& BoardScenario::TileAt(TilePos pos) {
    const auto* tile = Board().Tiles().Find(pos);
    if (!tile) throw std::runtime_error(fmt::format("no tile lies at {}, {}, {}", pos.x, pos.y, pos.z));
    return **tile;
}

// Gives the point as "x y", the form that the tap command takes, and throws when the tile cannot
// be pressed anywhere.
std::string BoardScenario::PointOn(TilePos pos) {
    const auto point = PointThatPresses(TileAt(pos).Object(), HitTest());
    if (!point) throw std::runtime_error(fmt::format("no finger can reach {}, {}, {}", pos.x, pos.y, pos.z));
    const Json at = PointToJson(*point);
    return at[0].dump() + " " + at[1].dump();
}

std::optional<std::vector<Move>> BoardScenario::Solution() {
    return Solve(Board());
}

int BoardScenario::TilesLeft() {
    return static_cast<int>(Board().Tiles().size());
}

}  // namespace lantern
