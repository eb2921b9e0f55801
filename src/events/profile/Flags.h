#pragma once

#include <string>
#include <vector>

#include "core/tables/Templates.h"

namespace lantern {

/// The country flags beside the players' names. An id that the flag table lacks stands for the default flag.
struct Flags {
    /// The flag of the device's country, or the default one when that is not offered.
    static int GetRealLocalFlag();
    /// Gives the player the local flag on the first run, and the default one when theirs is no longer offered.
    static void InitFlag();
    /// A flag for an opponent: the local one, or any other but the default.
    static int GetRobotFlag();
    /// The row of the flag table that `roll` picks among `GetRobotFlag`'s; row 0 stands for the local flag.
    static int RowOfRoll(int roll);

    /// The flags that the player can choose from, in the picker's order.
    static std::vector<FlagTemplate> Offered();
    /// As "atlas/name".
    static std::string SpriteName(int id);
};

}  // namespace lantern
