#pragma once

#include "board/play/GameController.h"

namespace lantern {

class TutorialToast;

/// The board of a new player's first level: no buttons and no score, but a banner and a hand that points the way.
class TutorialGameController final : public GameController {
public:
    void CompleteGame() override;

private:
    void InitGameUI() override;
    void GameInitComplete() override;
    void OnDealEnded() override;
    void PlayComboEfx(Vec2 centre, bool isMagic) override;
    void CheckTutorialState() override;
    void CheckForceTutorialState(CellTile& /*first*/, CellTile& /*second*/) override { _matchCount += 2; }

    Task DelayCheckTutorialState();
    Task NextLevel();
    void ChangeToastText();
    void PointAt(const CellTile& tile);
    /// The tile to touch next for that pair.
    const CellTile& NextOf(const TilePair& pair) const;

    Ref<TutorialToast> _objTutorialToast;
    Ref<SceneObject> _objTutorialHand;
    Tween _handMove;
    /// The banner has moved on to its second text.
    bool _isChange = false;
    /// In tiles.
    int _matchCount = 0;
};

}  // namespace lantern
