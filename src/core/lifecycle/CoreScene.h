#pragma once

namespace lantern {

/// Places the objects that start-up takes for granted: `TestManager` with the console, `LaunchManager` and
/// `MonoService`. The run's `Settings` must be in place.
void PlaceCoreObjects();

}  // namespace lantern
