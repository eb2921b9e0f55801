#pragma once

#include "board/play/GameController.h"

namespace lantern {

/// The board of the classic ladder. It adds the magic tiles, and the one lesson that introduces them.
class ClassicGameController final : public GameController {
public:
    void CompleteGame() override;
    void LossGame() override;

private:
    void InitSpecialGame() override;
    void InitGameUI() override;
    void OnDealEnded() override { StopForceTutorial(); }
    void CheckForceTutorialState(CellTile& /*first*/, CellTile& /*second*/) override { StopForceTutorial(); }

    void CheckForceTutorial();
    /// Covers the screen but for the free tiles of these faces, until a pair is matched.
    Task ShowForceTutorial(std::vector<int> tutorialScope);
    void GetForceTutorialTile(const std::vector<int>& tutorialScope);
    void StopForceTutorial();
    void ResetForceTutorialTile();
    void SetForceTutorialShown(bool shown);

    /// In draw order.
    std::vector<TileRef> _forceTutorialTiles;
};

}  // namespace lantern
