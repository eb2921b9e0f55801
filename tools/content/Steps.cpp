/*
 * Runs the build steps in table order, calling RunJobs after each attempt, because BuildArt draws
 * with what BuildFonts puts out.
 */
#include "content/Steps.h"

namespace lantern::content {
namespace {

constexpr void (*kSteps[])(Build&) = {
    BuildFonts, BuildDocuments, BuildLanguages, BuildTables, BuildArt, BuildSounds,
};

}  // namespace

Report BuildContent(const Folders& folders) {
    Build build(folders);
    for (const auto step : kSteps) {
        build.Attempt([&] { step(build); });
        build.RunJobs();
    }
    return build.Finish();
}

}  // namespace lantern::content
