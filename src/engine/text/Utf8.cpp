/*
 * Mends UTF-8 and converts between bytes and characters by counting the bytes that start one.
 */
#include "engine/text/Utf8.h"

#include <algorithm>

#include <glib.h>

namespace lantern {

namespace {

bool StartsCharacter(char byte) {
    // Continuation bytes have 10 as their top bits.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept as text.
    if (text.empty()) return {};
    gchar* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = mended;
    g_free(mended);
    return result;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::size_t ByteOfCharacter(std::string_view text, int index) {
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        // The index counts down at starting bytes only. For characters of 1, 2 and 1 bytes, index
        // 2 gives byte 3; a negative index gives the first character.
        if (StartsCharacter(text[byte]) && index-- <= 0) return byte;
    }
    return text.size();
}

}  // namespace lantern
