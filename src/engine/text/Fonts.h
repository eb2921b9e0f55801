#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The run's fonts, and its choice among the forms that they have for one character.
class Fonts {
public:
    /// Loads a font now, so that the first text to use it does not hold up a frame. It stays for the run.
    static void Preload(const std::string& name);

    /// A language tag such as "ja" or "zh-TW", which picks the forms of Han characters. Texts follow at once.
    static void SetLanguage(std::string_view tag);
    static const std::string& Language();
};

}  // namespace lantern
