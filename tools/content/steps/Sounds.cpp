#include "content/Steps.h"
#include "content/sound/Studio.h"

namespace lantern::content {
namespace {

/// Raise this when the studio starts to make something else of the same recipe.
constexpr std::string_view kStudioVersion = "1";

void AddSound(Build& build, const Recipe& recipe) {
    build.Add({"sounds/" + recipe.name + ".ogg", recipe.origin, Hash({kStudioVersion, recipe.Fingerprint()}),
               [recipe, soundFont = build.Where().soundFont](const Path& file) {
                   Record(recipe, soundFont, file);
                   return std::string();
               }});
}

}  // namespace

void BuildSounds(Build& build) {
    for (const Path& source : ListFiles(build.Where().content / "sound")) {
        if (source.extension() != ".sounds") continue;
        build.Attempt([&] {
            for (const Recipe& recipe : ReadRecipes(source)) AddSound(build, recipe);
        });
    }
}

}  // namespace lantern::content
