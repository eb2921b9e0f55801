/*
 * Draws the game into an off-screen context and answers with a picture file or with measurements.
 * The commands share one Screen, reached through RunInstance, and draw the scene as it stands;
 * `frames` alone also moves the game on, by one driver frame before each drawing. Timed drawings
 * call the renderer's Finish inside the measured span, so waiting for it is part of the time.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Picture.h"

namespace lantern {

namespace {

/// Made at the first command that draws; most runs never need one.
struct Screen {
    // Members are made from top to bottom, so the context exists before the viewport is read from
    // it, and they go in reverse, the renderer before its context.
    OffscreenContext context{Device::Current().screenSize};
    Rect viewport = context.Viewport();
    Renderer renderer;
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of every thread of the process, the renderer's included; time spent waiting for a core does not count.
double ProcessMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

void Shoot(Screen& screen, const std::string& path) {
    screen.renderer.Draw(screen.viewport);
    std::ofstream file(path, std::ios::binary);
    file << screen.renderer.ReadPixels(screen.viewport).EncodePng();
    // Flushing here brings out a path that did not open or a write that failed while the command
    // can still be refused.
    if (!file.flush()) throw Refusal("cannot write " + path);
}

double FloorMilliseconds(Screen& screen) {
    std::vector<double> times(31);
    for (double& time : times) {
        time = MillisecondsOf([&] {
            screen.renderer.DrawFloor(screen.viewport);
            screen.renderer.Finish();
        });
    }
    std::ranges::sort(times);
    // Index 15 of 31 sorted times is the median, so a few slow drawings do not move it.
    return times[times.size() / 2];
}

void MeasureFrames(Driver& driver, Screen& screen, int count, Json& answer) {
    if (count < 1) throw Refusal("it takes at least one frame");
    for (int frame = 0; frame < count; ++frame) {
        const double processStart = ProcessMilliseconds();
        const double update = MillisecondsOf([&] { driver.Frame(); });
        const double drawing = MillisecondsOf([&] {
            screen.renderer.Draw(screen.viewport);
            screen.renderer.Finish();
        });
        // This can exceed `frameMs`, as threads add up: two that are busy for the same 5 ms count
        // as 10.
        answer["cpuMs"].push_back(ProcessMilliseconds() - processStart);
        answer["updateMs"].push_back(update);
        answer["frameMs"].push_back(update + drawing);
        answer["drawCalls"].push_back(screen.renderer.DrawCalls());
    }
    answer["floorMs"] = FloorMilliseconds(screen);
}

}  // namespace

void AddDrawingCommands(Driver& driver) {
    driver.Add("shot", [](Arguments& arguments, Json&) { Shoot(RunInstance<Screen>(), arguments.Text()); });
    driver.Add("draw", [](Arguments&, Json& answer) {
        Screen& screen = RunInstance<Screen>();
        screen.renderer.Draw(screen.viewport);
        screen.renderer.Finish();
        answer["textureMb"] = static_cast<double>(screen.renderer.TextureBytes()) / (1 << 20);
    });
    driver.Add("frames", [&driver](Arguments& arguments, Json& answer) {
        MeasureFrames(driver, RunInstance<Screen>(), arguments.Integer(), answer);
    });
}

}  // namespace lantern
