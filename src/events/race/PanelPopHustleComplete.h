#pragma once

#include <vector>

#include "board/items/RTPropMini.h"
#include "engine/motion/Timer.h"
#include "events/ranking/RankClimb.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopHustleCompleteData : UIPanelData {
    /// The first line holds the level's race points. Without one the level is worth none.
    std::vector<PropData> PropDataArray;
    /// Starts the next level.
    Action OnNextClickCallback;
};

/// Follows a won level while a race runs: adds the level's points, and shows the player's row take them and climb.
/// It ends in the race's result, in the collection event, or with Continue.
class PanelPopHustleComplete : public Panel<PanelPopHustleComplete, PanelPopHustleCompleteData> {
public:
    Part<TrophyListAdapter> List{this, "List"};
    Part<RankClimb> Climb{this, "Climb"};
    Part<TextBase> TextTime{this, "TextTime"};
    Part<BtnBehaviour> BtnContinue{this, "BtnContinue"};
    /// The medal with the level's points, and a burst behind it.
    Part<RTPropMini> RTPropMiniTrophy{this, "RTPropMiniTrophy"};
    Part<SceneObject> TrophyEfx{this, "TrophyEfx"};

    /// Opens the race's result over this pop-up, which the result removes when it ends.
    void ShowRaceComplete(int rank);
    void ShowMedalAnimation(Action after = {});
    /// The number of rows when the player is not among them.
    static int GetScrollIndex(const Ranking& rows, const PlayerInfo& player);

    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    PropData EarnedPoints() const;
    void RefreshTime();
    Task InitShowAnimation();
    void AwardPoints();
    Task SettleRow();
    Task ShowWholeList();
    void Conclude();
    void OnAniCloseComplete();
    void OnBtnContinueClick();

    bool _showStarted = false;
    /// Gives input back towards the end of the show, unless the result has taken over by then.
    Timer _release;
};

}  // namespace lantern
