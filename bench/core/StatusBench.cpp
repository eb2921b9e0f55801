// The status store's two targets: a scalar read under 100 ns, and an assignment at most 3 times a bare write and
// rename of the same bytes.

#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "core/status/StatusUtil.h"
#include "engine/Engine.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {
namespace {

/// A player with every key stored and a race under way.
class Player {
public:
    Player() {
        IntMap<IntList> steps;
        for (int racer = 1; racer <= 4; ++racer) steps[racer] = IntList(20, 8);
        StatusUtil::SetrobotScorePool(steps);
        StatusUtil::SetUserInfoData(std::string(400, 'x'));
        image = StatusUtil::ToJson();
    }

    TemporaryFolder folder;
    Engine engine{{.device = {.dataFolder = folder.Path()}}};
    std::string image;
};

bool WriteAndRename(const std::string& draft, const std::string& path, const std::string& bytes) {
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes);
    return close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

double MicrosecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void ReadScalar(benchmark::State& state) {
    const Player player;
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(StatusUtil::Coin());
}
BENCHMARK(ReadScalar);

/// The two take turns, so that both meet the same disk.
void AssignAgainstBareWrite(benchmark::State& state) {
    const Player player;
    const std::string path = player.folder.Path() + "/bare";
    const std::string draft = path + ".new";
    double assigning = 0;
    double bare = 0;
    for ([[maybe_unused]] auto pass : state) {
        assigning += MicrosecondsOf([] { StatusUtil::SetCoin(StatusUtil::Coin() ^ 1); });
        bare += MicrosecondsOf([&] {
            if (!WriteAndRename(draft, path, player.image)) state.SkipWithError("cannot write");
        });
    }
    state.counters["assign_us"] = {assigning, benchmark::Counter::kAvgIterations};
    state.counters["bare_us"] = {bare, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = assigning / bare;
    state.counters["bytes"] = static_cast<double>(player.image.size());
}
BENCHMARK(AssignAgainstBareWrite)->UseRealTime();

}  // namespace
}  // namespace lantern

BENCHMARK_MAIN();
