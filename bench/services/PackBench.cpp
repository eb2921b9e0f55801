// Installs a pack of all the shipped levels over an older one, against `unzip` on the same archive. The two take
// turns, so that both meet the same load. The target is a ratio of at most 2.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>

#include "board/levels/LevelPack.h"
#include "core/util/StringUtil.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/Figures.h"
#include "services/packs/PackInstaller.h"
#include "support/Zip.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 15;
/// docs/backend.md promises an installation, the old pack deleted, in at most twice the time of `unzip`.
constexpr double kMostRatio = 2;

/// Every level that the game reads from a pack, laid out as the game reads it.
std::vector<ZipEntry> ShippedLevels() {
    std::vector<ZipEntry> levels;
    for (const std::string& path : LevelPathsInPack()) {
        // The shipped files are found by their names in any letter case.
        std::string shipped = StringUtil::Replace(path, "protoLevel/", "levels/");
        shipped = StringUtil::Replace(shipped, "ClassicLevel/", "");
        if (const auto bytes = Resources::LoadFile(shipped)) levels.push_back({path, *bytes});
    }
    return levels;
}

double Milliseconds(const std::function<bool()>& work) {
    const auto start = std::chrono::steady_clock::now();
    if (!work()) throw std::runtime_error("the archive did not unpack");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Run() {
    const Engine engine;
    const TemporaryFolder folder;
    const std::string archive = folder.Path() + "/pack.zip";
    const std::vector<ZipEntry> levels = ShippedLevels();
    FileUtil::Replace(archive, MakeZip(levels));
    const PackInstaller installer(folder.Path() + "/Level", PackHoldsALevel);
    const std::string unzip = fmt::format("unzip -q '{}' -d '{}/unzipped'", archive, folder.Path());

    std::vector<double> installing, cleaning, unzipping;
    for (int round = 0; round < kRounds; ++round) {
        installing.push_back(Milliseconds([&] { return installer.Unpack(archive) && installer.Swap(); }));
        cleaning.push_back(Milliseconds([&] {
            installer.CleanUp();
            return true;
        }));
        unzipping.push_back(Milliseconds([&] { return std::system(unzip.c_str()) == 0; }));
        fs::remove_all(folder.Path() + "/unzipped");
    }
    const double install = Median(installing), clean = Median(cleaning), unzipped = Median(unzipping);
    fmt::print("{} levels, medians of {}: install {:.1f} ms, deleting the old pack {:.1f} ms, unzip {:.1f} ms\n",
               levels.size(), kRounds, install, clean, unzipped);
    fmt::print("  ratio {}, with deleting the old pack {}, at most {}\n", Judged(install / unzipped, kMostRatio, 2),
               Judged((install + clean) / unzipped, kMostRatio, 2), kMostRatio);
    fmt::print("\"!\" marks a missed target.\n");
}

}  // namespace
}  // namespace lantern

int main() {
    lantern::Run();
}
