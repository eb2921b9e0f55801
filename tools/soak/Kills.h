#pragma once

#include "soak/Phone.h"

namespace lantern {

/// Lets a player play in a process of its own and kills that `count` times, mostly in the middle of saving. Each time
/// the game must start again, with all the progress it had saved, and be playable. `phone` must not be running.
void RunKills(Phone& phone, std::uint64_t seed, int count);

}  // namespace lantern
