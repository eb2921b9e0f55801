/*
 * Passes focus changes and accepted web addresses on as signals, so the code that acts on them
 * stays elsewhere. OpenURL emits only what IsWebAddress lets through.
 */
#include "engine/host/Application.h"

#include <algorithm>

#include "engine/resources/Names.h"

namespace lantern {

void Application::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    FocusChanged.Emit(focused);
}

bool Application::OpenURL(const std::string& address) {
    if (!IsWebAddress(address)) {
        if (!address.empty()) Logger::Warning("[Application] Not a web address: {}", address);
        return false;
    }
    OpeningUrl.Emit(address);
    return true;
}

bool IsWebAddress(std::string_view address) {
    const std::size_t separator = address.find("://");
    if (separator == std::string_view::npos || separator + 3 == address.size()) return false;
    const std::string scheme = LowerCase(address.substr(0, separator));
    // Taken as unsigned, UTF-8 bytes from 0x80 up pass; as negative chars they would fail.
    const auto isPrintable = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    return (scheme == "http" || scheme == "https") && std::ranges::all_of(address, isPrintable);
}

}  // namespace lantern
