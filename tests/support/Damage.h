#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lantern {

/// `whole` with the first `from` in it changed to `to`: damage that leaves a file readable, as one flipped bit or a
/// hand's edit would. A `from` that is not there is a fault of the test, not a case that passes.
inline std::string Damaged(std::string whole, std::string_view from, std::string_view to) {
    const std::size_t at = whole.find(from);
    if (at == std::string::npos) throw std::invalid_argument("the file holds no " + std::string(from));
    return whole.replace(at, from.size(), to);
}

}  // namespace lantern
