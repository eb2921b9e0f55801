// Long, seeded runs of the whole game that look for what no scenario thought of. See docs/testing.md.

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "core/status/StatusUtil.h"
#include "engine/host/TemporaryFolder.h"
#include "soak/Hardships.h"
#include "soak/Kills.h"
#include "soak/Monkey.h"

namespace lantern {
namespace {

// What the command line asks for. The values here are the defaults, and the parser writes into the
// fields directly, so they are final only after parsing.
struct Orders {
    std::uint64_t seed = 1;
    int levels = 200;
    int levelsADay = 30;
    int inputs = 1'000'000;
    int kills = 500;
    std::string hardship;
    std::string screenshot;
};

void PlayForDays(Phone& phone, const Orders& orders) {
    Player player(phone, orders.seed);
    // With 200 levels at 30 a day this makes six days of 30 and a seventh of 20. On the first pass
    // Quit does nothing if no game runs yet, so the day away counts from the second pass on.
    for (int left = orders.levels; left > 0; left -= orders.levelsADay) {
        phone.Quit(TimeSpan::FromDays(1));
        phone.Launch();
        player.WinLevels(std::min(left, orders.levelsADay));
        // What the last win of the day brings is seen to its end.
        player.MatchPairs(1);
    }
}

void Run(const CLI::App& program, Phone& phone, const Orders& orders) {
    if (program.got_subcommand("player")) {
        PlayForDays(phone, orders);
    } else if (program.got_subcommand("monkey")) {
        phone.Launch();
        Monkey(phone, orders.seed).Run(orders.inputs);
    } else if (program.got_subcommand("kills")) {
        RunKills(phone, orders.seed, orders.kills);
    } else {
        // Only the hardship subcommand is left here, as the parser demands exactly one. Its name
        // was checked against the same table, so the lookup finds it.
        Player player(phone, orders.seed);
        Hardships().at(orders.hardship)(phone, player, orders.levels);
    }
    fmt::print("seed {}: no finding; {} levels are complete\n", orders.seed, StatusUtil::LevelComplete());
    phone.Quit();
}

void AddOptions(CLI::App& program, Phone& phone, Orders& orders) {
    // Falling through lets general options such as --trace also stand after the subcommand. Both
    // this and the option defaults come first, because CLI11 hands them on only to what is added
    // later.
    program.require_subcommand(1)->fallthrough();
    program.option_defaults()->always_capture_default();
    AddGameOptions(program, phone.options);
    AddSeedOption(program, orders.seed, "Where the chance of both game and player starts");
    program.add_flag("--trace", phone.tracing, "Print every input");
    program.add_option("--draw-every", phone.drawInterval, "Draw every so many frames");
    program.add_option("--shot", orders.screenshot, "Draw the screen of a finding into this PNG file");

    CLI::App* player = program.add_subcommand("player", "Play from the first launch on, by touches alone");
    player->add_option("--levels", orders.levels)->check(CLI::PositiveNumber);
    // Must be positive, since a day of zero levels would never bring the loop over the days to its
    // end.
    player->add_option("--levels-a-day", orders.levelsADay)->check(CLI::PositiveNumber);
    program.add_subcommand("monkey", "Send random inputs")->add_option("--inputs", orders.inputs);
    program.add_subcommand("kills", "Kill the game at random moments")->add_option("--kills", orders.kills);
    CLI::App* hardship = program.add_subcommand("hardship", "Play while something around the game fails");
    hardship->add_option("which", orders.hardship)->required()->check(CLI::IsMember(Hardships()));
    hardship->add_option("--levels", orders.levels);
}

int Main(int argc, char** argv) {
    // Declared before the phone, so it is destroyed after it and the data folder outlasts the
    // running game.
    const TemporaryFolder scratch;
    Phone phone(Driver::DefaultOptions());
    phone.options.engine.device.dataFolder = scratch.Path();
    phone.options.engine.timeZone = "Europe/Berlin";
    Orders orders;
    CLI::App program("Plays Lantern Tiles for a long time, and stops at the first thing that must never happen.");
    AddOptions(program, phone, orders);
    if (const auto exitCode = ParseArguments(program, argc, argv)) return *exitCode;
    // Copied only now, because parsing has just filled in the seed.
    phone.options.engine.seed = orders.seed;

    int result = 0;
    try {
        Run(program, phone, orders);
    } catch (const std::exception& error) {
        // The phone lives outside the try block, so the game still stands where the exception left
        // it and can be described.
        fmt::print("seed {}: FINDING: {}\n{}\n", orders.seed, error.what(), phone.Describe(orders.screenshot));
        result = 1;
    }
    fmt::print("{}", phone.tally.Describe());
    return result;
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    try {
        return lantern::Main(argc, argv);
    } catch (const std::exception& error) {
        // Catches what is thrown outside the run itself, such as while setting up or describing a
        // finding. It also exits with 1, but writes to stderr.
        fmt::print(stderr, "lantern-soak: {}\n", error.what());
        return 1;
    }
}
