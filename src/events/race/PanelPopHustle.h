#pragma once

#include "events/ranking/TrophyListAdapter.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopHustleData : UIPanelData {
    bool hideBtnBack = true;
    /// Back only closes the board, instead of going home.
    bool normalClose = false;
    Action closeCb;
    /// The home screen has opened it, and will send `GEvent_HustleAni_Play` for the opening clip.
    bool formHome = false;
};

/// The race board: the ranking as it stood on opening, and the time left. Opened on a race that is decided, it shows
/// the result and goes home.
class PanelPopHustle : public Panel<PanelPopHustle, PanelPopHustleData> {
public:
    Part<TrophyListAdapter> List{this, "List"};
    Part<TextBase> TextTime{this, "TextTime"};
    Part<BtnBehaviour> BtnBack{this, "BtnBack"};
    Part<BtnBehaviour> BtnIntroduction{this, "BtnIntroduction"};
    Part<BtnBehaviour> BtnContinue{this, "BtnContinue"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void Update() override;

private:
    void WireUp();
    void RefreshTime();
    /// Scrolls to the player's row; then either the player or the result takes over.
    void AniComplete();
    Task ShowResult();
    Task OnBtnContinueClick();
    void AniEndComplete();
    void OnBtnBackClick();
    void GoHome();

    /// The race was decided when the board opened.
    bool _trophyEnd = false;
    /// From the end of the opening until the first of Continue and Back. Blocking input is not enough: a finger may
    /// have been resting on a button since before.
    bool _mayLeave = false;
};

}  // namespace lantern
