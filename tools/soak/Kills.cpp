/*
 * Forks the game into a child process again and again, kills it at a random moment and lets the
 * next one start from the files it left. The child notes its saved values in memory shared with
 * the parent, so each new process can tell whether progress was lost. Meanwhile the parent only
 * watches the shared flag, the file events and whether the child is alive. After the last kill it
 * launches the game itself for a final check.
 */
#include "soak/Kills.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/status/StatusUtil.h"
#include "soak/Descriptor.h"
#include "soak/Player.h"

namespace lantern {
namespace {

/// A saved value that play never lowers.
struct Measure {
    const char* name;
    int (*read)();
};

constexpr auto kMeasures = std::to_array<Measure>({
    {"LevelComplete", StatusUtil::LevelComplete},
    {"CurrentClassicLevelIndex", StatusUtil::CurrentClassicLevelIndex},
    {"HighestClassicLevelIndex", StatusUtil::HighestClassicLevelIndex},
    {"LaunchTime", StatusUtil::LaunchTime},
    {"LaunchDay", StatusUtil::LaunchDay},
    {"UserActiveTime", [] { return static_cast<int>(StatusUtil::UserActiveTime()); }},
    {"IsCompleteTutorial", [] { return static_cast<int>(StatusUtil::IsCompleteTutorial()); }},
    {"IsTutorialHustle", [] { return static_cast<int>(StatusUtil::IsTutorialHustle()); }},
});

/// What outlives each process, in memory that all of them share.
struct Witness {
    std::array<std::atomic<int>, kMeasures.size()> saved;
    std::atomic<bool> hasMatchedAPair;

    // Must be called before the fork, so that parent and children see the same mapping. All values
    // start at 0.
    static Witness& Share() {
        void* memory = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return *new (memory) Witness{};
    }

    /// Between two frames, every value that can be read has been saved.
    void CheckAndNote() {
        for (std::size_t i = 0; i < kMeasures.size(); ++i) {
            const int now = kMeasures[i].read();
            if (now < saved[i]) throw Finding("{} fell from {} to {}", kMeasures[i].name, saved[i].load(), now);
            // The note follows the save. A kill between the two leaves a note that is too low,
            // which the next process passes, and not one that is too high.
            saved[i] = now;
        }
        if (StatusUtil::LevelComplete() != StatusUtil::CurrentClassicLevelIndex()) {
            throw Finding("a win was saved in part: {} levels are complete, and the current one has index {}",
                          StatusUtil::LevelComplete(), StatusUtil::CurrentClassicLevelIndex());
        }
    }
};

[[noreturn]] void PlayUntilKilled(Phone& phone, std::uint64_t seed, Witness& witness) {
    // Without this a child would play on if the parent died, since it is the parent that kills it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        Player player(phone, seed);
        phone.Launch();
        witness.CheckAndNote();
        player.MatchPairs(1);
        witness.hasMatchedAPair = true;
        while (true) {
            player.Step();
            witness.CheckAndNote();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), phone.Describe(""));
    }
    // Ends the child here, without running the exit handlers and destructors it copied from the
    // parent. The status 1 is what CheckAlive reports.
    _exit(1);
}

/// One process of the game, from its start to its kill.
class Victim {
public:
    Victim(Phone& phone, std::uint64_t seed, Witness& witness) : _witness(witness) {
        // Cleared before the fork, or AwaitPlay would take the last victim's match for this one's.
        witness.hasMatchedAPair = false;
        _id = fork();
        if (_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (_id == 0) PlayUntilKilled(phone, seed, witness);
    }
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;
    ~Victim() {
        kill(_id, SIGKILL);
        // Waits until the process is gone, so that the next victim does not share the data folder
        // with it.
        waitpid(_id, nullptr, 0);
    }

    void AwaitPlay() const {
        while (!_witness.hasMatchedAPair) {
            CheckAlive();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Until it has created, written or renamed files in the folder that many times.
    void AwaitFileSteps(const std::string& folder, int count) const {
        const Descriptor watch(inotify_init1(IN_NONBLOCK), "inotify");
        inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        while (count > 0) {
            CheckAlive();
            // Just enough for one event with a name of ours.
            std::array<char, sizeof(inotify_event) + 40> event;
            pollfd waiting{.fd = watch, .events = POLLIN};
            // The poll gives up after 100 ms, so a game that ends while no file changes is still
            // noticed.
            if (poll(&waiting, 1, 100) > 0 && read(watch, event.data(), event.size()) > 0) --count;
        }
    }

    void CheckAlive() const {
        siginfo_t end{};
        // WNOWAIT leaves an ended child for the destructor to collect, so its id cannot pass to
        // another process meanwhile. While the child lives, si_pid stays 0.
        waitid(P_PID, _id, &end, WEXITED | WNOHANG | WNOWAIT);
        if (end.si_pid != 0) throw Finding("the game ended by itself, with status {}", end.si_status);
    }

private:
    Witness& _witness;
    pid_t _id;
};

/// Lets the victim live until a random moment, and returns what kind of moment that is.
const char* AwaitMoment(const Victim& victim, const std::string& folder, RandomSource& random) {
    const int kind = random.Range(0, 10);
    // 0 and 1 strike during the start, 2 to 6 right after a file event in play, and 7 and up as
    // much as 100 ms later.
    if (kind < 2) {
        victim.AwaitFileSteps(folder, random.Range(1, 30));
        return "starting";
    }
    victim.AwaitPlay();
    victim.AwaitFileSteps(folder, random.Range(1, 120));
    if (kind < 7) return "saving";
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 100'000)));
    return "playing";
}

void CheckNothingWasDamaged(const std::string& folder) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension().string().starts_with(".damaged")) throw Finding("found {}", file.path().string());
    }
}

}  // namespace

void RunKills(Phone& phone, std::uint64_t seed, int count) {
    const std::string& folder = phone.options.engine.device.dataFolder;
    Witness& witness = Witness::Share();
    RandomSource random(seed);
    for (int round = 0; round < count; ++round) {
        phone.options.engine.seed = random.Next();
        // Set before the fork, so that the child inherits it. Each victim starts 10 to 60 minutes
        // of game clock after the one before.
        phone.options.engine.now = *phone.options.engine.now + TimeSpan::FromSeconds(random.Range(600, 3600));
        const Victim victim(phone, random.Next(), witness);
        phone.tally.Count("kills", AwaitMoment(victim, folder, random));
        // The game may have ended by itself just after the last look, which the kill would hide.
        victim.CheckAlive();
    }
    phone.Launch();
    witness.CheckAndNote();
    Player(phone, seed).MatchPairs(1);
    CheckNothingWasDamaged(folder);
}

}  // namespace lantern
