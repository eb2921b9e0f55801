// lantern-levels: makes the game's levels from the drawings in content/levels/.

#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "levels/ContactSheet.h"
#include "levels/LevelFiles.h"
#include "levels/LevelSet.h"

namespace lantern::levels {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path drawings = "content/levels";
    fs::path output;
    std::vector<fs::path> inputs;
    int first = 1;
    int count = 50;

    fs::path RecordedDigest() const { return drawings / "ladder.sha256"; }
    std::vector<Level> Make() const { return MakeLevels(LoadDrawings(drawings)); }
};

void Build(const Options& options) {
    const fs::path stamp = options.output / "inputs.sha256";
    const std::string inputs = DigestOfFiles(options.inputs);
    // Without a list of inputs there is nothing to compare, so the levels are made every time.
    if (options.inputs.empty() || ReadDigest(stamp) != inputs) {
        const std::vector<Level> levels = options.Make();
        // Checked before the output is touched: a ladder that differs from the record leaves the
        // folder and its stamp as they were.
        if (DigestOfLevels(levels) != ReadDigest(options.RecordedDigest())) {
            throw std::runtime_error("The ladder has changed. If that is meant, run: build/lantern-levels record");
        }
        // The stamp goes before the first write. Otherwise, if inputs A are stamped, B fails
        // halfway and A comes back, A's stamp would match and the half-written levels would stay.
        fs::remove(stamp);
        WriteLevels(levels, options.output);
    }
    // Comes last, so that a write that throws leaves no stamp behind.
    WriteDigest(stamp, inputs);
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Makes the levels of Lantern Tiles");
    app.require_subcommand(1);
    app.add_option("--drawings", options.drawings, "The folder of drawings")->capture_default_str();

    CLI::App* build = app.add_subcommand("build", "Write the level files, provided they match the recorded digest");
    build->add_option("folder", options.output, "Where the bundles go")->required();
    build->add_option("--unless-unchanged", options.inputs, "Do nothing if these files are as they were last time");
    // Runs inside the parse below, once the options are filled in. What it throws passes through
    // to main, as CLI11_PARSE catches only the library's own parse errors.
    build->callback([&] { Build(options); });

    CLI::App* record = app.add_subcommand("record", "Accept the ladder as it is now by recording its digest");
    record->callback([&] { WriteDigest(options.RecordedDigest(), DigestOfLevels(options.Make())); });

    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of a range of levels");
    sheet->add_option("png", options.output, "The picture to write")->required();
    sheet->add_option("--first", options.first, "The first level's number")->check(CLI::Range(1, 1'000'000));
    sheet->add_option("--count", options.count, "How many levels")->check(CLI::Range(1, 1200));
    // Levels are numbered from 1 on the command line and from 0 in the list, so --first 1 becomes
    // index 0.
    sheet->callback([&] { DrawContactSheet(options.Make(), options.first - 1, options.count, options.output); });

    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace lantern::levels

int main(int argc, char** argv) {
    try {
        return lantern::levels::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lantern-levels: {}\n", error.what());
        return 1;
    }
}
