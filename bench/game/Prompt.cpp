#include <chrono>
#include <fstream>

#include <fmt/core.h>

#include "Measures.h"
#include "Player.h"

namespace lantern {

namespace {

constexpr int kRounds = 5;
/// What the remote values may take, all of it for one value.
constexpr std::size_t kLargestValues = std::size_t{1} << 20;

std::string RemoteValues(std::size_t letters) {
    const Json update = {{"upgdate_to_version", "99.0"}, {"can_close", 1}, {"update_text", std::string(letters, 'a')}};
    return Json{{"update_popup", update.dump()}}.dump();
}

std::string TesterNote(std::size_t letters) {
    return Json{{"tester_note", std::string(letters, 'a')}}.dump();
}

/// For a start with those remote values kept from an earlier one.
GameOptions WithRemoteValues(const TemporaryFolder& folder, const std::string& values) {
    GameOptions options = Driver::DefaultOptions();
    options.engine.device.dataFolder = folder.Path() + "/data";
    options.settings.showLog = false;
    options.settings.remoteConfig = folder.Path() + "/values.json";
    std::ofstream(options.settings.remoteConfig) << values;
    return options;
}

/// The first frame of the update prompt, which the start brings up.
double PromptFirstFrameMs(const std::string& values) {
    const TemporaryFolder folder;
    Driver driver(WithRemoteValues(folder, values));
    driver.Execute("wait 0.6");
    if (driver.Execute("state")["panels"].back() != "PanelPopCommon") throw std::runtime_error("no update prompt");
    return driver.Execute("frames 1")["frameMs"][0];
}

/// The first frame of the testers' panel of remote values, with the time of the command that opens it. Only then is it
/// looked at, since a look lays its texts out.
double PanelFirstFrameMs(const std::string& values) {
    const TemporaryFolder folder;
    Driver driver(WithRemoteValues(folder, values));
    driver.Execute("wait 0.6");
    const auto start = std::chrono::steady_clock::now();
    driver.Execute("open PanelPopFirebase");
    const std::chrono::duration<double, std::milli> opening = std::chrono::steady_clock::now() - start;
    const double frame = driver.Execute("frames 1")["frameMs"][0];
    if (driver.Execute("state")["panels"].back() != "PanelPopFirebase") throw std::runtime_error("no remote values");
    return opening.count() + frame;
}

/// Starts with remote values of nine letters and of as many as fit, in turn, and the ratio of their first frames.
void CompareFirstFrames(std::string_view what, std::string (*values)(std::size_t),
                        double (*firstFrameMs)(const std::string&)) {
    const std::size_t most = kLargestValues - values(0).size();
    const std::string shortest = values(9);
    const std::string longest = values(most);
    Series shortFrames, longFrames;
    for (int round = 0; round < kRounds; ++round) {
        shortFrames.Add(firstFrameMs(shortest));
        longFrames.Add(firstFrameMs(longest));
    }
    fmt::print("{}, medians of {} starts\n", what, kRounds);
    PrintFigure(fmt::format("first frame with {} letters, times with 9", most),
                longFrames.Median() / shortFrames.Median(), 3,
                fmt::format("{:.1f} ms against {:.1f} ms", longFrames.Median(), shortFrames.Median()));
}

}  // namespace

void MeasureUpdatePrompt() {
    CompareFirstFrames("Update prompt", RemoteValues, PromptFirstFrameMs);
}

void MeasureRemoteValuesPanel() {
    CompareFirstFrames("Panel of remote values", TesterNote, PanelFirstFrameMs);
}

}  // namespace lantern
