#pragma once

#include <vector>

#include "board/items/RTPropMini.h"
#include "events/ranking/RankClimb.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopTrophyCompleteData : UIPanelData {
    /// The first line holds the level's trophies. Without one the level is worth none.
    std::vector<PropData> PropDataArray;
    /// Starts the next level.
    Action OnNextClickCallback;
};

/// Follows a level won in the league: adds its trophies, and shows the player's row take them and climb. Continue leads
/// to the next level, or to the day's ranks when the league is over.
class PanelPopTrophyComplete : public Panel<PanelPopTrophyComplete, PanelPopTrophyCompleteData> {
public:
    Part<TrophyListAdapter> List{this, "List"};
    Part<RankClimb> Climb{this, "Climb"};
    Part<TextBase> TextTime{this, "TextTime"};
    Part<BtnBehaviour> BtnContinue{this, "BtnContinue"};
    /// The medal with the level's trophies, and a burst behind it.
    Part<RTPropMini> RTPropMiniTrophy{this, "RTPropMiniTrophy"};
    Part<SceneObject> TrophyEfx{this, "TrophyEfx"};

    /// The show, which the end of the opening clip starts. It runs once for each opening.
    Task OnAniComplete();
    void OnBtnContinueClick();
    void ShowMedalAnimation(Action after = {});
    void RefreshTime();

    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    PropData EarnedTrophies() const;
    void AwardTrophies();
    Task SettleRow();
    Task ShowSurroundings();

    bool _showStarted = false;
};

/// Passes the end of the opening clip on to its pop-up.
class AniTrophyCompleteHandler : public Component {
public:
    Part<PanelPopTrophyComplete> panel{this, "panel"};

    void Complete() { panel->OnAniComplete(); }
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

}  // namespace lantern
