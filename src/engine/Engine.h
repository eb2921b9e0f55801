#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/DateTime.h"
#include "engine/host/Device.h"

namespace lantern {

/// Everything that comes from outside. The same options and the same input give the same run.
struct EngineOptions {
    Device device;
    std::uint64_t seed = 1;
    /// With a value the wall clock starts at this local time and advances with the frames; without, it is the system's.
    std::optional<DateTime> now;
    /// Empty for the system's.
    std::string timeZone;
    /// Empty for the content beside the program.
    std::string contentFolder;
};

/// One run of the engine. Its construction starts the run; its destruction quits, joins the workers and releases the
/// scene and every run instance. One exists at a time.
class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame. It never draws, so a run without a window goes far faster than real time.
    void Update(double realSeconds = kFrameSeconds);
    /// Runs as many frames of 1/60 s as fill `seconds`.
    void RunFor(double seconds);
};

}  // namespace lantern
