#pragma once

#include "events/ranking/TrophyListAdapter.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopTrophyData : UIPanelData {};

/// The league's ranks of the day. When that day is over it hands out the gift of the player's place, and starts the
/// next league and the next level.
class PanelPopTrophy : public Panel<PanelPopTrophy, PanelPopTrophyData> {
public:
    Part<TrophyListAdapter> List{this, "List"};
    Part<TextBase> TextTime{this, "TextTime"};
    Part<BtnBehaviour> BtnBack{this, "BtnBack"};
    Part<BtnBehaviour> BtnContinue{this, "BtnContinue"};

    // The events of the opening clip.
    void AniPreparation() { List->HideTopRows(); }
    void AniStart() { List->FadeInTopRows(); }
    void AniComplete();

    void ShowReward();
    void OnBtnGotoNextLevel();
    void RefreshTime();

    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void Update() override;

private:
    /// The chest in that row, if the row is in view and has one.
    SceneObject* BoxAt(int index) const;

    /// The day was over when the panel opened.
    bool _trophyEnd = false;
};

/// Passes the end of the opening clip on to its panel.
class AniTrophyShowHandler : public Component {
public:
    Part<PanelPopTrophy> panel{this, "panel"};

    void Complete() { panel->AniComplete(); }
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

}  // namespace lantern
