#pragma once

#include <functional>
#include <optional>

#include "engine/host/DateTime.h"
#include "engine/host/RunInstance.h"

namespace lantern {

/// What reports have to know from the floors above. The app assigns the sources; they are asked on the main thread.
struct PlayerFacts {
    /// The player's place in a live event.
    struct Standing {
        int index = 0;
        TimeSpan timeLeft;
    };
    using StandingSource = std::function<std::optional<Standing>()>;

    static PlayerFacts& Instance() { return RunInstance<PlayerFacts>(); }

    /// The player's `TrophyIndex`; nothing while the league holds no information on the player.
    StandingSource league = [] { return std::nullopt; };
    /// The player's `RankIdx`; nothing unless the collection event is Open or WaitClose.
    StandingSource collection = [] { return std::nullopt; };
    /// All that the player's ads have earned.
    std::function<double()> lifetimeAdValue = [] { return 0.0; };
};

}  // namespace lantern
