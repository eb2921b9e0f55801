#pragma once

#include "engine/host/Signal.h"
#include "engine/scene/Geometry.h"

namespace lantern {

class UIPanel;

/// How many pictures stand for that many coins: one each up to 25, and always fewer than 40.
int BurstCoinCount(int coins);

/// Scatters coins around `start`, a point in the world, and flies them into the coin counter, which rolls up as the
/// first one lands. `onEnd` follows however few they are, unless `panel` has closed by then.
void PlayCoinBurst(UIPanel& panel, Vec2 start, int coins, Action onEnd);

}  // namespace lantern
