#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// Lower-cases the ASCII letters; resource names are matched in this form.
std::string LowerCase(std::string_view text);

/// The words of `text`, split at white space.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace lantern
