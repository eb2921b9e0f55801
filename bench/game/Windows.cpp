#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Figures.h"
#include "Measures.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kStarts = 9;
/// Through the launch screen and into the first level.
constexpr std::chrono::seconds kTimeToPlay{5};

/// What a program is started with: this process's environment, with `changes` ("NAME=value") made to it, and with the
/// probe that tells of its first frame.
std::vector<std::string> EnvironmentWith(std::vector<std::string> changes) {
    changes.push_back(fmt::format("LD_PRELOAD={}", FIRST_FRAME_PROBE));
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
        const std::string_view setting = *each;
        const auto isChanged = [&](const std::string& change) {
            return setting.substr(0, setting.find('=') + 1) == change.substr(0, change.find('=') + 1);
        };
        if (std::ranges::none_of(changes, isChanged)) environment.emplace_back(setting);
    }
    environment.insert(environment.end(), changes.begin(), changes.end());
    return environment;
}

/// Each start with these finds no font or shader cache, as on a machine where the game has never run.
std::vector<std::string> EmptyCaches(const TemporaryFolder& folder) {
    return {"XDG_CACHE_HOME=" + folder.Path(), "MESA_SHADER_CACHE_DIR=" + folder.Path()};
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// A program that has shown its first frame. It is asked to quit when this goes.
class Shown {
public:
    explicit Shown(std::vector<std::string> command, const std::vector<std::string>& changes = {}) {
        sigset_t firstFrame;
        sigemptyset(&firstFrame);
        sigaddset(&firstFrame, SIGUSR1);
        sigprocmask(SIG_BLOCK, &firstFrame, nullptr);

        const Stopwatch::time_point start = Stopwatch::now();
        Spawn(command, EnvironmentWith(changes));
        constexpr timespec kPatience{.tv_sec = 30};
        if (sigtimedwait(&firstFrame, nullptr, &kPatience) < 0) {
            kill(_process, SIGKILL);
            throw std::runtime_error(command[0] + " showed no frame");
        }
        _startMs = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    ~Shown() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    double StartMs() const { return _startMs; }
    double PeakMemoryInPlay() const {
        std::this_thread::sleep_for(kTimeToPlay);
        return Memory("VmHWM", std::to_string(_process));
    }

private:
    void Spawn(std::vector<std::string>& command, std::vector<std::string> environment) {
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&_process, command[0].c_str(), &quiet, nullptr, Pointers(command).data(),
                                      Pointers(environment).data());
        posix_spawn_file_actions_destroy(&quiet);
        if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    }

    pid_t _process = 0;
    double _startMs = 0;
};

struct Starts {
    Series bareMs, gameMs, firstBareMs, firstGameMs;
};

/// Each kind in turn, so that a change in the machine's load falls on all of them alike.
Starts TimeStarts(const std::vector<std::string>& bare, const std::vector<std::string>& game) {
    Starts starts;
    for (int start = 0; start < kStarts; ++start) {
        starts.bareMs.Add(Shown(bare).StartMs());
        starts.gameMs.Add(Shown(game).StartMs());
        const TemporaryFolder bareCaches, gameCaches, newData;
        starts.firstBareMs.Add(Shown(bare, EmptyCaches(bareCaches)).StartMs());
        starts.firstGameMs.Add(Shown({game[0], "--data-dir", newData.Path()}, EmptyCaches(gameCaches)).StartMs());
    }
    return starts;
}

}  // namespace

double MeasureWindows() {
    const TemporaryFolder dataFolder;
    const std::vector<std::string> bare{BARE_WINDOW};
    const std::vector<std::string> game{GAME_WINDOW, "--data-dir", dataFolder.Path()};
    // A mixer that runs without being heard, so that sound counts on a machine that has none.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);

    const double bareMemory = Shown(bare).PeakMemoryInPlay();
    const double gameMemory = Shown(game).PeakMemoryInPlay();
    const auto& [bareMs, gameMs, firstBareMs, firstGameMs] = TimeStarts(bare, game);
    fmt::print("In a window\n");
    PrintFigure("start to first frame, times the bare window's", gameMs.Median() / bareMs.Median(), 2,
                fmt::format("{:.0f} ms, bare {:.0f} ms", gameMs.Median(), bareMs.Median()));
    PrintFigure("first start, empty caches, times the bare window's", firstGameMs.Median() / firstBareMs.Median(), 2,
                fmt::format("{:.0f} ms, bare {:.0f} ms", firstGameMs.Median(), firstBareMs.Median()));
    PrintFigure("peak MB above the bare window, into the first level", gameMemory - bareMemory, 120,
                fmt::format("{:.0f} MB, bare {:.0f} MB", gameMemory, bareMemory));
    return bareMemory;
}

}  // namespace lantern
