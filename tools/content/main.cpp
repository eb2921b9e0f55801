/*
 * Parses the command line, builds the content and then draws the contact sheets asked for. Errors
 * in the report are printed and make the exit code 1, yet do not stop the sheets; an exception
 * ends the run through the handler around main.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "content/ContactSheet.h"
#include "content/Steps.h"

using namespace lantern::content;

namespace {

void Print(const Report& report) {
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // A run that changed nothing prints no summary, though its errors have been shown by then.
    if (report.made + report.removed == 0) return;
    fmt::print("content: {} made, {} unchanged, {} removed\n", report.made, report.kept, report.removed);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string project = ".";
    std::string output;
    std::vector<std::pair<std::string, std::string>> sheets;
    CLI::App app("Turns content/ into the files that Lantern Tiles loads.", "lantern-content");
    app.add_option("--project", project, "The root of the checkout (default: here)")->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "Where to build (default: build/content in the checkout)");
    app.add_option("--sheet", sheets, "Then draw a contact sheet of an atlas")->type_name("ATLAS OUT.png");
    // The macro returns from main itself, both for bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);

    const Path root = std::filesystem::absolute(project).lexically_normal();
    // A given --output is taken relative to the current directory, not to --project.
    const Folders folders{.content = root / "content",
                          .output = output.empty() ? root / "build/content" : Path(output),
                          .fonts = root / "node_modules/@expo-google-fonts/saira-condensed"};
    if (!is_directory(folders.content)) throw ContentError({folders.content}, "is missing; see --project");
    const Report report = BuildContent(folders);
    Print(report);
    // Follows the build because the sheets are drawn from its output folder.
    for (const auto& [atlas, file] : sheets) {
        WriteFile(std::filesystem::absolute(file), DrawContactSheet(folders.output, atlas).ToPng());
    }
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
