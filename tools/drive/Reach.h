#pragma once

#include <optional>
#include <vector>

#include "engine/input/HitTest.h"

namespace lantern {

/// A whole-pixel screen point at which a finger would press `object`: its centre if that will do.
std::optional<Vec2> PointThatPresses(const SceneObject& object, const HitTest& hitTest);

struct ReachableButton {
    SceneObject* object;
    Vec2 screenPoint;
};

/// The buttons and text fields that a finger could press now, in the order of the hierarchy.
std::vector<ReachableButton> ReachableButtons();

/// Only a tile that is turning over, locked by magic or being dealt is not.
bool AllTilesEnabled();
/// No tile is in a hand or on its way back, and each lies in its place with its shadow.
bool AllTilesAtRest();
/// The game screen is on top, input is free and every tile can be touched.
bool IsBoardReady();

}  // namespace lantern
