#pragma once

#include "engine/motion/Timer.h"
#include "events/ranking/RankClimbPanel.h"

namespace lantern {

using PanelPopHustleCompleteData = RankClimbData;

/// Follows a won level while a race runs: adds the level's points, and shows the player's row take them and climb.
/// It ends in the race's result, in the collection event, or with Continue.
class PanelPopHustleComplete : public Panel<PanelPopHustleComplete, PanelPopHustleCompleteData, RankClimbPanel> {
public:
    /// Opens the race's result over this pop-up, which the result removes when it ends.
    void ShowRaceComplete(int rank);
    void RefreshTime() override;
    /// The number of rows when the player is not among them.
    static int GetScrollIndex(const Ranking& rows, const PlayerInfo& player);

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    Task InitShowAnimation();
    void AwardPoints();
    Task SettleRow();
    Task ShowWholeList();
    void Conclude();
    void OnAniCloseComplete();
    void OnBtnContinueClick();

    /// Gives input back towards the end of the show, unless the result has taken over by then.
    Timer _release;
};

}  // namespace lantern
