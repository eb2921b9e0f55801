// Each reader of outside JSON, and the table reader, given objects of 1,000, 10,000 and 100,000 members that it does
// not know, with the members that matter last. The sizes take turns. `per_member_*` is the time per member at each
// size, less the time of an object of only the members that matter, and `ratio` is that of 100,000 members to 1,000.
// A cost that grows with the square of the size shows a ratio near 100. The target is at most 3: what fits in the
// caches at 1,000 members does not at 100,000.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/config/GameConfig.h"
#include "core/config/Settings.h"
#include "core/lifecycle/CoreScene.h"
#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusStore.h"
#include "core/tables/TemplateParser.h"
#include "core/tables/Templates.h"
#include "core/util/FileUtil.h"
#include "core/util/JsonUtils.h"
#include "desktop/services/DesktopRemoteConfig.h"
#include "engine/Engine.h"
#include "engine/host/Dispatcher.h"
#include "engine/host/Logger.h"
#include "engine/host/TemporaryFolder.h"
#include "services/packs/OnlineResUtil.h"
#include "support/LoopbackServer.h"
#include "support/ManyMembers.h"

namespace lantern {
namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

/// A run of the core on a folder of its own, with the backend and remote values at a loopback server.
class Run {
public:
    Run() {
        // As in a player's build: the log would copy each answer whole, which is not what is measured.
        Logger::SetEnabled(false);
        RunInstance<Settings>().backendRoot = server.Root();
        PlaceCoreObjects();
        GameConfig::Init();
        server.Answer("/api/user/register", R"({"token": "1_a"})");
    }

    std::string Folder() const { return folder.Path(); }

    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (engine.Update(0); Dispatcher::Instance().Busy(); engine.Update(0)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a transfer never ended");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    LoopbackServer server;

private:
    TemporaryFolder folder;
    Engine engine{{.device = {.dataFolder = folder.Path()}}};
};

/// Reads one object; throws when the reader did not get to the members that matter, which come last.
using Reader = std::function<void(Run& run, const std::string& json)>;

void Require(bool holds) {
    if (!holds) throw std::runtime_error("the reader missed the last members");
}

void StatusFile(Run& run, const std::string& json) {
    FileUtil::Replace(run.Folder() + "/status.json", json);
    Require(StatusStore(run.Folder()).Load("Coin", 0) == 7);
}

/// Refused at the first unknown key, once the whole file has been read.
void SettingsFile(Run&, const std::string& json) {
    try {
        Settings::Parse(json);
    } catch (const SettingsError&) {
    }
}

/// A fetch and its activation, which keeps the values on disk, and the next start, which reads them back.
void RemoteValues(Run& run, const std::string& json, const std::string& source) {
    FileUtil::Replace(run.Folder() + "/values.json", json);
    run.server.Answer("/values", json);
    RunInstance<Settings>().remoteConfig = source;
    std::filesystem::remove(DataFolder::PathOf(DataFolder::kRemoteConfig));
    {
        DesktopRemoteConfig fetching;
        bool fetched = false;
        fetching.Fetch([&](bool succeeded) { fetched = succeeded; });
        run.Settle();
        fetching.Activate([] {});
        run.Settle();
        Require(fetched);
    }
    Require(DesktopRemoteConfig().GetValue("ad_interval") == "30");
}

void RemoteValuesFromAFile(Run& run, const std::string& json) {
    RemoteValues(run, json, run.Folder() + "/values.json");
}

void RemoteValuesFromAnAddress(Run& run, const std::string& json) {
    RemoteValues(run, json, run.server.Root() + "/values");
}

void ReleaseAnswer(Run& run, const std::string& json) {
    run.server.Answer("/api/online_release/default", json);
    int version = 0;
    OnlineResUtil::SendGetOnlineRelaeseInfoRequest([&](const FileData* release) {
        if (release) version = release->dataVersion;
    });
    run.Settle();
    Require(version == 1);
}

void PushExtras(Run&, const std::string& json) {
    Require(JsonUtils::JsonToDic<std::string, JsonUtils::Value>(json).count("#ops_receipt_properties") == 1);
}

void Table(Run&, const std::string& rows) {
    benchmark::DoNotOptimize(TemplateParser::Parse<PlayernameTemplate>("Sample", rows).Count());
}

/// The rows of a table in place of members.
std::string Rows(int count, std::string_view) {
    std::string text = "1|head\r\n2|head\r\n3|head\r\n";
    for (int row = 0; row < count; ++row) text += fmt::format("{}|{}\r\n", row, MemberName(row));
    return text;
}

std::string Members(int count, std::string_view last) {
    return ManyMembers(count, last);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PerMember(benchmark::State& state, const Reader& read, std::string_view last,
               const std::function<std::string(int, std::string_view)>& make = Members) {
    Run run;
    // The first holds only the members that matter: its time, which a start-up or a transfer takes whatever the
    // size, is taken from the others.
    std::vector<std::string> inputs{make(0, last)};
    for (const int size : kSizes) inputs.push_back(make(size, last));
    std::vector<std::vector<double>> seconds(inputs.size());
    for ([[maybe_unused]] auto pass : state) {
        for (std::size_t input = inputs.size(); input-- > 0;) {
            const auto start = std::chrono::steady_clock::now();
            read(run, inputs[input]);
            seconds[input].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::vector<double> perMember;
    for (std::size_t size = 0; size < std::size(kSizes); ++size) {
        const double beyond = std::max(Median(seconds[size + 1]) - std::ranges::min(seconds[0]), 0.0);
        perMember.push_back(beyond * 1e9 / kSizes[size]);
        state.counters[fmt::format("per_member_{}k_ns", kSizes[size] / 1000)] = perMember.back();
    }
    state.counters["ratio"] = perMember.back() / perMember.front();
}

void Register(const char* name, const Reader& read, const std::string& last,
              const std::function<std::string(int, std::string_view)>& make = Members) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { PerMember(state, read, last, make); })
        ->Iterations(7)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
    const std::string record = R"("resource": "", "resourceSize": 0, "dataVersion": 1)";
    Register("status_file", StatusFile, R"("Coin": 7)");
    Register("settings", SettingsFile, "");
    Register("remote_values_from_a_file", RemoteValuesFromAFile, R"("ad_interval": "30")");
    Register("remote_values_from_an_address", RemoteValuesFromAnAddress, R"("ad_interval": "30")");
    Register("release_answer", ReleaseAnswer, "\"Default\": {" + record + "}");
    Register("release_record", ReleaseAnswer, record,
             [](int count, std::string_view last) { return "{\"Default\": " + ManyMembers(count, last) + "}"; });
    Register("push_extras", PushExtras, R"("#ops_receipt_properties": {"id": 7})");
    Register("table", Table, "", Rows);
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lantern::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
