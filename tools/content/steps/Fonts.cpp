/*
 * Copies the fonts into the output: a fixed list from the installed package under new names, then
 * whatever the content folder holds under its own.
 */
#include "content/Steps.h"

namespace lantern::content {
namespace {

// The path inside the package, then the path in the output.
constexpr std::pair<const char*, const char*> kPackageFiles[] = {
    {"500Medium/SairaCondensed_500Medium.ttf", "fonts/sairacondensed_medium.ttf"},
    {"700Bold/SairaCondensed_700Bold.ttf", "fonts/sairacondensed_bold.ttf"},
    {"800ExtraBold/SairaCondensed_800ExtraBold.ttf", "fonts/sairacondensed_extrabold.ttf"},
    {"LICENSE_FONT", "fonts/sairacondensed_license.txt"},
};

}  // namespace

// The art step hashes and draws with the fonts in the output folder, so these must be written
// before it starts.
void BuildFonts(Build& build) {
    for (const auto& [source, output] : kPackageFiles) {
        const Path file = build.Where().fonts / source;
        if (!exists(file)) throw ContentError({file}, "is missing; ./run or \"npm ci\" installs it");
        build.AddFile(output, {file}, ReadFile(file));
    }
    for (const Path& file : ListFiles(build.Where().content / "fonts")) {
        build.AddFile("fonts" / file.filename(), {file}, ReadFile(file));
    }
}

}  // namespace lantern::content
