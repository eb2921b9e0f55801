#pragma once

// Two full-screen ways into the race, through a pair of doors. Both are dormant: the game opens `PanelPopRaceTip`.

#include "events/race/RTHustleMatchingToast.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopHustleStartData : UIPanelData {};

/// Offers the day's race or, when that is over, counts down to the next. Back leads home.
class PanelPopHustleStart : public Panel<PanelPopHustleStart, PanelPopHustleStartData> {
public:
    Part<SceneObject> RTStartContent{this, "RTStartContent"};
    Part<SceneObject> RTEndContent{this, "RTEndContent"};
    Part<TextBase> TextRaceOverCountDown{this, "TextRaceOverCountDown"};
    Part<BtnBehaviour> BtnStart{this, "BtnStart"};
    Part<BtnBehaviour> BtnBack{this, "BtnBack"};
    Part<lantern::RTHustleMatchingToast> RTHustleMatchingToast{this, "RTHustleMatchingToast"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    void RefreshContent();
    void OnOpenDoorAniComplete();

    Timer _countdown;
};

struct PanelPopRaceData : UIPanelData {};

/// Only offers the race. Back closes it.
class PanelPopRace : public Panel<PanelPopRace, PanelPopRaceData> {
public:
    Part<BtnBehaviour> BtnStart{this, "BtnStart"};
    Part<BtnBehaviour> BtnBack{this, "BtnBack"};
    Part<lantern::RTHustleMatchingToast> RTHustleMatchingToast{this, "RTHustleMatchingToast"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;
};

}  // namespace lantern
