/*
 * Derives the user's language, data folder and way to a display from environment variables, mostly
 * through Variable, which reads an unset one as empty, and finds the program's folder through
 * /proc.
 */
#include "engine/host/UserEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace lantern {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string UserLocale() {
    // LC_ALL wins over LC_MESSAGES, and both over LANG; an empty one counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        if (!Variable(name).empty()) return LanguageTagOf(Variable(name));
    }
    return LanguageTagOf(Variable("LANG"));
}

std::string LanguageTagOf(std::string_view localeName) {
    // Cuts off the encoding and the modifier, so "de_DE@euro" ends as "de-DE". With neither
    // present, the whole name is kept.
    std::string tag(localeName.substr(0, localeName.find_first_of(".@")));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en-US";
    std::ranges::replace(tag, '_', '-');
    return tag;
}

bool WaylandIsReachable() {
    // The Wayland library looks in this order; only a relative display name needs the runtime folder.
    return std::getenv("WAYLAND_SOCKET") != nullptr || Variable("WAYLAND_DISPLAY").starts_with('/') ||
           Variable("XDG_RUNTIME_DIR").starts_with('/');
}

std::string UserDataFolder(std::string_view name) {
    // A relative path here is passed over, as the XDG rules ask.
    if (Variable("XDG_DATA_HOME").starts_with('/')) return fmt::format("{}/{}", Variable("XDG_DATA_HOME"), name);
    if (Variable("HOME").empty()) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fmt::format("{}/.local/share/{}", Variable("HOME"), name);
}

std::string ProgramFolder() {
    // If the link cannot be read, the result is an empty string and nothing is thrown.
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

}  // namespace lantern
