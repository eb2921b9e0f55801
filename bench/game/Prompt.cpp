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

/// The first frame of the update prompt, at a start with those remote values kept from an earlier one.
double FirstFrameMs(const std::string& values) {
    const TemporaryFolder folder;
    GameOptions options = Driver::DefaultOptions();
    options.engine.device.dataFolder = folder.Path() + "/data";
    options.settings.showLog = false;
    options.settings.remoteConfig = folder.Path() + "/values.json";
    std::ofstream(options.settings.remoteConfig) << values;
    Driver driver(options);
    driver.Execute("wait 0.6");
    if (driver.Execute("state")["panels"].back() != "PanelPopCommon") throw std::runtime_error("no update prompt");
    return driver.Execute("frames 1")["frameMs"][0];
}

}  // namespace

void MeasureUpdatePrompt() {
    const std::string shortest = RemoteValues(9);
    const std::string longest = RemoteValues(kLargestValues - RemoteValues(0).size());
    Series shortFrames, longFrames;
    for (int round = 0; round < kRounds; ++round) {
        shortFrames.Add(FirstFrameMs(shortest));
        longFrames.Add(FirstFrameMs(longest));
    }
    fmt::print("Update prompt, medians of {} starts\n", kRounds);
    PrintFigure(fmt::format("first frame with {} letters, times with 9", longest.size() - RemoteValues(0).size()),
                longFrames.Median() / shortFrames.Median(), 3,
                fmt::format("{:.1f} ms against {:.1f} ms", longFrames.Median(), shortFrames.Median()));
}

}  // namespace lantern
