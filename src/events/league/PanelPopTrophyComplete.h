#pragma once

#include "events/ranking/RankClimbPanel.h"

namespace lantern {

using PanelPopTrophyCompleteData = RankClimbData;

/// Follows a level won in the league: adds its trophies, and shows the player's row take them and climb. Continue leads
/// to the next level, or to the day's ranks when the league is over.
class PanelPopTrophyComplete : public Panel<PanelPopTrophyComplete, PanelPopTrophyCompleteData, RankClimbPanel> {
public:
    /// The show, which the end of the opening clip starts. It runs once for each opening.
    Task OnAniComplete();
    void OnBtnContinueClick();
    void RefreshTime() override;

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    void AwardTrophies();
    Task SettleRow();
    Task ShowSurroundings();
};

/// Passes the end of the opening clip on to its pop-up.
class AniTrophyCompleteHandler : public Component {
public:
    Part<PanelPopTrophyComplete> panel{this, "panel"};

    void Complete() { panel->OnAniComplete(); }
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

}  // namespace lantern
