#pragma once

#include "board/flow/LevelScreens.h"
#include "engine/motion/Task.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPreloadData : UIPanelData {};

/// The first screen of every run. It shows the logo while the update prompt and the start-up requests run, then hands
/// over to a level and deletes itself.
class PanelPreload : public Panel<PanelPreload, PanelPreloadData> {
public:
    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    void CheckUpdate();
    void OnTrackingKnown();
    void EnterGame();
    void EnterLevel();
    Task EnterHomeAfterNotice();
    void EnterHome(BackHomeWay way);

    bool _entering = false;
};

}  // namespace lantern
