/*
 * Turns the game into a line-driven process: the command line fills one GameOptions, a Driver is
 * built from it, and each line of standard input is then executed and answered with JSON on
 * standard output until the input ends. Parsing has to come before the Driver, which is
 * constructed from the options. An exception that gets this far ends the process with code 1 and a
 * message on standard error.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "engine/host/Heap.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {
namespace {

void AddDriverOptions(CLI::App& program, GameOptions& options) {
    // Both callbacks hold `options` by reference, so it must outlive the parse, which happens
    // after this function has returned.
    const auto setNow = [&](const std::string& text) {
        options.engine.now = DateTime::Parse(text);
        if (!options.engine.now) throw CLI::ValidationError("--now", "expected a time like 2026-03-02T12:00:00");
    };
    const auto addStatus = [&](const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments) {
            // Splitting at the first equals sign lets the JSON contain more of them: `a="x=y"`
            // gives the key `a` and the text `"x=y"`.
            const std::size_t equals = assignment.find('=');
            if (equals == std::string::npos) throw CLI::ValidationError("--status", "expected KEY=JSON");
            options.status.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
        }
    };
    program.add_option("--locale", options.engine.device.locale, "The device's language tag (en-US)");
    AddSeedOption(program, options.engine.seed, "Where chance starts (1)");
    program.add_option("--time-zone", options.engine.timeZone, "Such as Europe/Berlin (the system's)");
    program.add_option_function<std::string>("--now", setNow, "The local time at the start (2026-03-02T12:00:00)");
    program.add_option_function<std::vector<std::string>>("--status", addStatus, "KEY=JSON to store before start-up");
}

int Main(int argc, char** argv) {
    GameOptions options = Driver::DefaultOptions();
    CLI::App program("Plays Lantern Tiles without a window: one command a line in, one line of JSON out.");
    AddGameOptions(program, options);
    AddDriverOptions(program, options);
    if (const auto exitCode = ParseArguments(program, argc, argv)) return *exitCode;

    // Declared before the driver and so destroyed after it. `dataFolder` refers into `options`,
    // which puts the path in place before the driver gets them.
    std::optional<TemporaryFolder> scratch;
    std::string& dataFolder = options.engine.device.dataFolder;
    if (dataFolder.empty()) dataFolder = scratch.emplace().Path();

    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // An indent of -1 keeps the JSON on one line, and `replace` substitutes invalid UTF-8
        // instead of throwing. The flush lets a caller on a pipe read the answer before sending
        // its next command.
        std::cout << driver.Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    lantern::PreferHugePages();
    try {
        return lantern::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lantern-drive: " << error.what() << '\n';
        return 1;
    }
}
