#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The run's choice among the forms that fonts have for one character.
class Fonts {
public:
    /// A language tag such as "ja" or "zh-TW", which picks the forms of Han characters. Texts follow at once.
    static void SetLanguage(std::string_view tag);
    static const std::string& Language();
};

}  // namespace lantern
