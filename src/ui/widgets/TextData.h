#pragma once

// How code says what a text shows, in a form that can be put into any language.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/language/GLanguageKey.h"
#include "core/util/StringUtil.h"

namespace lantern {

/// A language key, or a number or text that is the same in every language.
class TextArg {
public:
    TextArg(GLanguageKey key) : _value(key) {}
    template <std::convertible_to<FormatArg> Value>
    TextArg(Value value) : _value(FormatArg(std::move(value))) {}

    /// In the current language.
    FormatArg Resolve() const;
    std::string ToString() const;

private:
    std::variant<GLanguageKey, FormatArg> _value;
};

struct TextData {
    /// Filled from `ArgArray`. Without it the first argument is shown.
    std::optional<TextArg> TextFormat;
    std::vector<TextArg> ArgArray;
    /// Shown when there are no arguments.
    std::optional<lantern::GLanguageKey> GLanguageKey;
    /// When not empty, it is the one argument.
    std::string Text;
    /// The text came from outside the game, as a remote value or a server's answer does, and may be of any length.
    bool IsFromOutside = false;

    /// A text from outside the game, shown as it stands as far as its box goes.
    static TextData FromOutside(std::string text) { return {.ArgArray = {std::move(text)}, .IsFromOutside = true}; }
    /// One key or literal: `TextData::Of(GLanguageKey::common_ok)`.
    static TextData Of(TextArg text) { return {.ArgArray = {std::move(text)}}; }
    /// A format and its arguments: `TextData::Of(GLanguageKey::common_level_number, 7)`.
    template <class... Args>
    static TextData Of(TextArg format, TextArg first, const Args&... more) {
        return {.TextFormat = std::move(format), .ArgArray = {std::move(first), TextArg(more)...}};
    }

    /// In the current language; nothing when it holds nothing to show. A format that its arguments cannot fill is
    /// reported and shown as it stands.
    std::optional<std::string> Resolve() const;
};

/// Layouts write a key by its name.
bool ParseValue(std::string_view text, GLanguageKey& value);

}  // namespace lantern
