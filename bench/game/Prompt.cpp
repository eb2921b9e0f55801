#include <chrono>
#include <fstream>

#include <fmt/core.h>

#include "Measures.h"
#include "Player.h"

namespace lantern {

namespace {

constexpr int kRounds = 5;
/// What the remote values may take, all of it for the update's text.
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

}  // namespace

void MeasureUpdatePrompt() {
    const std::string shortest = RemoteValues(9);
    const std::string longest = RemoteValues(kLargestValues - RemoteValues(0).size());
    Series shortFrames, longFrames;
    for (int round = 0; round < kRounds; ++round) {
        shortFrames.Add(PromptFirstFrameMs(shortest));
        longFrames.Add(PromptFirstFrameMs(longest));
    }
    fmt::print("Update prompt, medians of {} starts\n", kRounds);
    PrintFigure(fmt::format("first frame with {} letters, times with 9", longest.size() - RemoteValues(0).size()),
                longFrames.Median() / shortFrames.Median(), 3,
                fmt::format("{:.1f} ms against {:.1f} ms", longFrames.Median(), shortFrames.Median()));
}

void MeasureRemoteValuesPanel() {
    const std::string shortest = TesterNote(9);
    const std::string longest = TesterNote(kLargestValues - TesterNote(0).size());
    Series shortFrames, longFrames;
    for (int round = 0; round < kRounds; ++round) {
        shortFrames.Add(PanelFirstFrameMs(shortest));
        longFrames.Add(PanelFirstFrameMs(longest));
    }
    fmt::print("Panel of remote values, medians of {} starts\n", kRounds);
    PrintFigure(fmt::format("first frame with {} letters, times with 9", longest.size() - TesterNote(0).size()),
                longFrames.Median() / shortFrames.Median(), 3,
                fmt::format("{:.1f} ms against {:.1f} ms", longFrames.Median(), shortFrames.Median()));
}

}  // namespace lantern
