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

/// A program that has shown its first frame. It is asked to quit when this goes.
class Shown {
public:
    explicit Shown(std::vector<std::string> command) {
        sigset_t firstFrame;
        sigemptyset(&firstFrame);
        sigaddset(&firstFrame, SIGUSR1);
        sigprocmask(SIG_BLOCK, &firstFrame, nullptr);

        const Stopwatch::time_point start = Stopwatch::now();
        Spawn(command);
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
    void Spawn(std::vector<std::string>& command) {
        std::vector<char*> words;
        for (std::string& word : command) words.push_back(word.data());
        words.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        setenv("LD_PRELOAD", FIRST_FRAME_PROBE, /*replace=*/1);
        const int error = posix_spawn(&_process, words[0], &quiet, nullptr, words.data(), environ);
        unsetenv("LD_PRELOAD");
        posix_spawn_file_actions_destroy(&quiet);
        if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    }

    pid_t _process = 0;
    double _startMs = 0;
};

}  // namespace

double MeasureWindows() {
    const TemporaryFolder dataFolder;
    const std::vector<std::string> bare{BARE_WINDOW};
    const std::vector<std::string> game{GAME_WINDOW, "--data-dir", dataFolder.Path()};
    // A mixer that runs without being heard, so that sound counts on a machine that has none.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);

    const double bareMemory = Shown(bare).PeakMemoryInPlay();
    const double gameMemory = Shown(game).PeakMemoryInPlay();
    Series bareMs, gameMs;
    for (int start = 0; start < kStarts; ++start) {
        bareMs.Add(Shown(bare).StartMs());
        gameMs.Add(Shown(game).StartMs());
    }
    fmt::print("In a window\n");
    PrintFigure("start to first frame, times the bare window's", gameMs.Median() / bareMs.Median(), 2,
                fmt::format("{:.0f} ms, bare {:.0f} ms", gameMs.Median(), bareMs.Median()));
    PrintFigure("peak MB above the bare window, into the first level", gameMemory - bareMemory, 120,
                fmt::format("{:.0f} MB, bare {:.0f} MB", gameMemory, bareMemory));
    return bareMemory;
}

}  // namespace lantern
