// The whole game against its targets for speed and memory, at 1080 x 1920. See docs/speed.md.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "Measures.h"
#include "engine/host/Heap.h"

namespace lantern {
namespace {

constexpr const char* kHasOwnDisplay = "LANTERN_BENCH_DISPLAY";

/// Few desktops are tall enough for the window, and none is the same as the next.
[[noreturn]] void RestartOnOwnDisplay(char** argv) {
    std::vector<const char*> command{"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x2200x24"};
    for (; *argv; ++argv) command.push_back(*argv);
    command.push_back(nullptr);
    setenv(kHasOwnDisplay, "1", /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
    execvp(command[0], const_cast<char**>(command.data()));
    throw std::runtime_error("cannot run xvfb-run");
}

void Run(std::string_view part, std::string_view filter) {
    const auto wanted = [&](std::string_view name) { return part.empty() || part == name; };
    if (!wanted("window") && !wanted("memory") && !wanted("board") && !wanted("screens") && !wanted("prompt") &&
        !wanted("values")) {
        throw std::runtime_error("usage: game-bench [window | memory | board | screens [NAME] | prompt | values]");
    }
    if (wanted("window") || wanted("memory")) {
        const double bareMemory = MeasureWindows();
        // Before the others, because a process has only one peak.
        if (wanted("memory")) MeasureMemory(bareMemory);
    }
    if (wanted("board")) MeasureBoard();
    if (wanted("screens")) MeasureScreens(filter);
    if (wanted("prompt")) MeasureUpdatePrompt();
    if (wanted("values")) MeasureRemoteValuesPanel();
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("\"!\" marks a missed target. Load {:.1f} on {} cores.\n", load, sysconf(_SC_NPROCESSORS_ONLN));
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    lantern::PreferHugePages();
    try {
        if (!std::getenv(lantern::kHasOwnDisplay)) lantern::RestartOnOwnDisplay(argv);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        lantern::Run(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "");
    } catch (const std::exception& error) {
        fmt::print(stderr, "game-bench: {}\n", error.what());
        return 1;
    }
}
