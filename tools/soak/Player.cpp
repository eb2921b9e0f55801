/*
 * Plays by looking at the current screen and choosing one action for it, step after step, until a
 * goal is reached or its time runs out. Each step looks afresh, so nothing is planned across
 * steps, and control goes to an ad, the board or a panel, or else time just passes. Taps go
 * through the phone, whose frames move the game on and may throw a finding from any step. Progress
 * is read from two counters: levels won, kept by the phone, and pairs matched, kept here.
 */
#include "soak/Player.h"

#include <algorithm>
#include <array>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "desktop/ads/HouseAdPlugin.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

using Pair = std::pair<const CellTile*, const CellTile*>;

/// The buttons that lead towards the board, the favourites first. Any other is pressed only now and then.
constexpr auto kOnward = std::to_array<std::string_view>({"BtnPlay", "BtnRvClaim", "BtnNext", "BtnClaim", "BtnStart",
                                                          "BtnIKnow", "BtnContinue", "BtnTop", "BtnTextClose",
                                                          "BtnClose", "BtnBack", "BtnTrophyBg", "BtnConsentAccept"});

// BtnPlay ranks 0 and BtnConsentAccept 12; a name that is not in the list gets 13, the size of the
// list, and so comes last.
std::ptrdiff_t Rank(const ReachableButton& button) {
    return std::ranges::find(kOnward, button.object->Name()) - kOnward.begin();
}

std::optional<AdFormat> CoveringAd() {
    HouseAdPlugin* plugin = HouseAdPlugin::Find();
    return plugin ? plugin->Units().Covering() : std::nullopt;
}

// Pairs up free tiles of equal value, so three alike give three pairs. In the tutorial only tiles
// that show Magic take part. The pointers are borrowed from the board and hold only until the game
// moves on.
std::vector<Pair> FreePairs(const GameController& board) {
    std::vector<const CellTile*> free;
    for (const auto& [pos, tile] : board.Tiles()) {
        const bool isAllowed = !board.IsTutorial() || tile->GetRealShowValue() == GEnum::TileValue::Magic;
        if (isAllowed && tile->GetClickMaskState()) free.push_back(tile.Get());
    }
    std::vector<Pair> pairs;
    for (auto a = free.begin(); a != free.end(); ++a) {
        for (auto b = a + 1; b != free.end(); ++b) {
            if ((*a)->GetTileValue() == (*b)->GetTileValue()) pairs.emplace_back(*a, *b);
        }
    }
    return pairs;
}

int Height(const Pair& pair) {
    return pair.first->GetTilePos().z + pair.second->GetTilePos().z;
}

}  // namespace

void Player::WinLevels(int count) {
    for (; count > 0; --count) {
        const int won = _phone.LevelsWon();
        PlayUntil("win a level", 1800, [this, won] { return _phone.LevelsWon() != won; });
    }
}

void Player::MatchPairs(int count) {
    for (; count > 0; --count) {
        PlayUntil("match a pair", 300, [this, matched = _pairsMatched] { return _pairsMatched > matched; });
    }
}

void Player::PlayUntil(std::string_view goal, double seconds, const std::function<bool()>& reached) {
    const double deadline = Clock::RealTime() + seconds;
    // The goal is tested before the deadline, so a step that reaches it late still counts.
    while (!reached()) {
        if (Clock::RealTime() > deadline) throw Finding("the player could not {} in {} s", goal, seconds);
        Step();
    }
}

void Player::Step() {
    // The order matters: a game that asked to quit is launched again before anything else, and an
    // ad is dealt with before the board or panel it covers. The HUD does not count as a panel to
    // answer.
    if (Application::Instance().QuitRequested()) {
        _phone.Launch();
    } else if (CoveringAd()) {
        WatchAd();
    } else if (IsBoardReady()) {
        PlayBoard();
    } else if (UIKit::IsPointEnabled() && UIKit::GetTopPanel() != GameManager::FindHud()) {
        AnswerPanel();
    } else {
        _phone.Wait(0.2);
    }
}

void Player::PlayBoard() {
    // The odds are drawn one after another, each only if those before it failed, which leaves
    // about 97 of 100 turns for matching a pair.
    if (OneIn(60))
        Press("BtnHint");
    else if (OneIn(200))
        Press("BtnShuffle");
    else if (OneIn(150))
        Press("BtnUndo");
    else if (OneIn(1000))
        Press("BtnSetting");
    else
        MatchPair();
    _phone.Wait(_random.Range(0.05f, 0.3f));
}

void Player::MatchPair() {
    const GameController& board = *GameManager::Instance().Controller();
    const std::vector<Pair> pairs = FreePairs(board);
    if (pairs.empty()) return;
    const auto any = [&] { return pairs[_random.Range(0, static_cast<int>(pairs.size()))]; };
    // Draws two pairs and keeps the one that lies higher: with z of 3 and 2 against 1 and 1, 5
    // beats 2. This favours upper tiles, yet lower ones still get their turn.
    auto [first, second] = std::ranges::max({any(), any()}, {}, Height);
    // Puts a tile that is already selected first, so that its tap is skipped below and only its
    // partner is tapped.
    if (second->GetSelectState()) std::swap(first, second);

    const HitTest hitTest;
    const auto firstPoint = PointThatPresses(first->Object(), hitTest);
    const auto secondPoint = PointThatPresses(second->Object(), hitTest);
    // Something lies over the board that is no panel, such as the question of consent.
    if (!firstPoint || !secondPoint) return Press("BtnConsentAccept");

    _phone.Trace("match face {} with {} tiles left", first->GetTileValue(), board.Tiles().size());
    const Ref<const CellTile> taken(second);
    if (!first->GetSelectState()) _phone.Tap(*firstPoint);
    _phone.Tap(*secondPoint);
    // The match counts only if the second tile is gone or disabled after the taps. Otherwise the
    // counter stays and a later step tries again.
    if (taken && taken->GetEnable()) return;
    ++_pairsMatched;
    _phone.tally.Count("runs", "pairs");
}

void Player::WatchAd() {
    _phone.Wait(1);
    // A rewarded video is watched to the end 39 times in 40. If the ad has gone during the wait,
    // the close button is chosen, and pressing it does nothing when it cannot be reached.
    const bool isWorthTheWait = CoveringAd() == AdFormat::RewardedVideo && !OneIn(40);
    Press(isWorthTheWait ? "BtnAdDone" : "BtnAdClose");
}

void Player::AnswerPanel() {
    _phone.Wait(0.4);
    // Looked at again because the panel may have closed or input been blocked during the wait.
    if (!UIKit::IsPointEnabled() || UIKit::GetTopPanel() == GameManager::FindHud()) return;
    std::vector<ReachableButton> buttons = ReachableButtons();
    // Seven times in eight, buttons outside the list are dropped. Two times in three, only the
    // best ranked of the rest is kept, so BtnPlay wins over BtnClose; otherwise any of them may be
    // pressed.
    if (!OneIn(8)) std::erase_if(buttons, [](const auto& each) { return Rank(each) == std::ssize(kOnward); });
    if (!buttons.empty() && !OneIn(3)) buttons = {std::ranges::min(buttons, {}, Rank)};
    if (!buttons.empty()) {
        Press(buttons[_random.Range(0, static_cast<int>(buttons.size()))]);
    } else if (OneIn(4)) {
        // Some screens go on at a touch anywhere.
        _phone.Tap(Device::Current().screenSize * 0.5f);
    }
}

void Player::Press(std::string_view button) {
    const auto buttons = ReachableButtons();
    const auto found = std::ranges::find(buttons, button, [](const auto& each) { return each.object->Name(); });
    if (found != buttons.end()) Press(*found);
}

void Player::Press(const ReachableButton& button) {
    _phone.Trace("press {}", button.object->Name());
    _phone.tally.Count("buttons", button.object->Name());
    _phone.Tap(button.screenPoint);
}

}  // namespace lantern
