#pragma once

#include "engine/scene/Component.h"

namespace lantern {

/// The scene's entry object, and the only place where the order of start-up is fixed. All of it runs within the
/// first frame.
class MainEnter : public Component {
public:
    /// Places the game's scene objects, this one among them. The run's `Settings` must be in place.
    static void PlaceScene();

protected:
    void Start() override { TotalInit(); }

private:
    static void TotalInit();
    static void InitGUI();
    static void PreloadLossRes();
    static void InitManager();
};

}  // namespace lantern
