#pragma once

namespace lantern {

/// What every timed competition can be asked.
class IGameActivityController {
public:
    virtual ~IGameActivityController() = default;

    /// Whether it is under way and its outcome still open.
    virtual bool ActivityOpening() const = 0;
    /// Whether its outcome is settled.
    virtual bool ActivityEnded() const = 0;
};

}  // namespace lantern
