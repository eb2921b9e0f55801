#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "board/rules/Cover.h"

namespace lantern {

/// Something that must never happen has happened. It ends the run.
class Finding : public std::runtime_error {
public:
    template <class... Args>
    explicit Finding(fmt::format_string<Args...> format, const Args&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// What holds after every frame of one launch, whatever the player does. Each check throws a `Finding`.
class Invariants {
public:
    void Check();
    /// No exception has escaped, and no resource was missing.
    static void CheckFaults();
    /// For a board that has been left alone for some seconds: nothing is left over from what went before.
    static void CheckQuietBoard();

private:
    void CheckInputBlock();
    void CheckCoverStates();
    static void CheckInventory();

    double _lastFreeTime = 0;
    /// The board as last checked. The rules are asked again only when it has changed.
    std::vector<TilePos> _positions;
    std::vector<CoverState> _states;
};

}  // namespace lantern
