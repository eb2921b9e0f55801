/*
 * Passes font names on to the library and keeps the run's one language tag, which
 * `FontLibrary::NewLayout` reads for each layout that it makes.
 */
#include "engine/text/Fonts.h"

#include "engine/host/RunInstance.h"
#include "engine/text/FontLibrary.h"

namespace lantern {

namespace {

struct TextLanguage {
    std::string tag = "en";
};

}  // namespace

void Fonts::Preload(const std::string& name) {
    FontLibrary::Instance().Find(name);
}

void Fonts::SetLanguage(std::string_view tag) {
    RunInstance<TextLanguage>().tag = tag;
}

const std::string& Fonts::Language() {
    return RunInstance<TextLanguage>().tag;
}

}  // namespace lantern
