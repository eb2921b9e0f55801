/*
 * Opens each matching panel sample over a level and prints one table row for it. Every sample gets
 * a new Player, so no panel inherits the state left by another. The opening frames and those after
 * them are kept apart, so a slow opening does not raise the median.
 */
#include "Measures.h"
#include "Player.h"
#include "drive/PanelSamples.h"

namespace lantern {

namespace {

constexpr int kLevel = 30;
constexpr int kOpeningFrames = 45;
constexpr int kOpenFrames = 100;

void MeasureScreen(const std::string& name) {
    Player player(kLevel);
    // An answer without "setUpMs" counts the whole command towards the first frame.
    const auto open = [&] { return player.Do("open " + name).value("setUpMs", 0.0); };
    const Frames opening = player.DrawAfter(open, kOpeningFrames);
    Frames shown;
    player.Draw(kOpenFrames, shown);
    const double median = shown.frameMs.Median();
    fmt::print("  {:<38}{:7.1f} {:7.1f} {}{}{}{:9.2f}\n", name, median, shown.floorMs.Median(),
               Judged(shown.TimesFloor(), name.starts_with("PanelGame") ? 8 : 10),
               Judged(shown.frameMs.Percentile(99) / median, 2), Judged(opening.frameMs.Most(), 50),
               shown.cpuMs.Percentile(99) / shown.cpuMs.Median());
}

}  // namespace

void MeasureScreens(std::string_view filter) {
    // The first column's 40 are the rows' indent of 2 and name of 38. A judged figure's mark fills
    // the space between columns.
    constexpr const char* kHeading = "{:<40}{:>7} {:>7} {:>7} {:>7} {:>7} {:>9}\n";
    fmt::print(kHeading, "Screens", "median", "floor", "times", "99th /", "longest", "cpu 99th");
    fmt::print(kHeading, "", "ms", "ms", "floor", "median", "opening", "/ median");
    fmt::print(kHeading, "  at most (the play screen: 8)", "", "", "10", "2", "50", "");
    for (const PanelSample& sample : PanelSamples::All()) {
        const std::string name = fmt::format("{} {}", sample.panel, sample.variant);
        if (name.find(filter) != name.npos) MeasureScreen(name);
    }
}

}  // namespace lantern
