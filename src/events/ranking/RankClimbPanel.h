#pragma once

#include <vector>

#include "board/items/RTPropMini.h"
#include "events/ranking/RankClimb.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct RankClimbData : UIPanelData {
    /// The first line holds the level's points. Without one the level is worth none.
    std::vector<PropData> PropDataArray;
    /// Starts the next level.
    Action OnNextClickCallback;

    PropData Earned() const;
};

/// What the race's and the league's pop-ups after a won level have in common: their parts, how they open, and the
/// steps of their shows that are the same.
class RankClimbPanel : public UIPanel {
public:
    Part<TrophyListAdapter> List{this, "List"};
    Part<RankClimb> Climb{this, "Climb"};
    Part<TextBase> TextTime{this, "TextTime"};
    Part<BtnBehaviour> BtnContinue{this, "BtnContinue"};
    /// The medal with the level's points, and a burst behind it.
    Part<RTPropMini> RTPropMiniTrophy{this, "RTPropMiniTrophy"};
    Part<SceneObject> TrophyEfx{this, "TrophyEfx"};

    /// Runs every frame.
    virtual void RefreshTime() = 0;
    void ShowMedalAnimation(Action after = {});

protected:
    /// Shows the medal, and the ranking as it stands without it. Continue is hidden, and so is the game's top bar.
    void Present(const PropData& earned, Ranking rows);
    /// Blocks input for the show. False when it has begun already, as a clip may repeat its event.
    bool BeginShow();
    /// Centres the row that the player has in the list.
    void JumpToPlayer(float itemPivot);
    /// When the lifted row changes its place, scrolls there with a sound.
    void ScrollToNewPlace();
    /// Pops Continue in, gives input back on the way, and has it breathe when it has waited a while.
    void RevealContinue();

    void OnClose() override;
    void Update() override;

private:
    bool _showStarted = false;
};

}  // namespace lantern
