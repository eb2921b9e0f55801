#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The user's language tag, from the locale variables.
std::string UserLocale();

/// Turns a locale name such as "pt_BR.UTF-8" into a language tag such as "pt-BR".
std::string LanguageTagOf(std::string_view localeName);

/// The folder `name` in the user's data home. Throws when there is no home.
std::string UserDataFolder(std::string_view name);

/// Whether the environment gives a Wayland client a way to its display: a socket handed down, a display named by
/// its full path, or a runtime folder to find one in.
bool WaylandIsReachable();

/// The folder that holds the running program: the build folder, or where the game was installed.
std::string ProgramFolder();

}  // namespace lantern
