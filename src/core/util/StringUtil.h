#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lantern {

/// One argument of `StringUtil::Format`. It owns its value, so it can be kept to format again in another language.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(float number);
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}

    std::variant<std::int64_t, double, std::string> value;
};

/// Formatting, cutting and parsing of text. Nothing here depends on the user's locale.
struct StringUtil {
    /// Fills "{0}", "{1,6}" (padded; negative pads on the right) and "{0:0.0}" in a format that is data, such as a
    /// translated text; "{{" and "}}" are braces. Numbers take patterns of '0', '#', ',' and '.', or D, F, N or X with
    /// a digit count. Throws `std::invalid_argument` for a missing or malformed format or a missing argument.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
    }
    template <class... Args>
    static std::string Format(const char* format, const Args&... args) {
        return Format(RequireFormat(format), args...);
    }
    /// `Format` for arguments collected at run time.
    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);

    /// Turns each backslash-n pair into a line break.
    static std::string DealEscapeSequence(std::string_view text);
    /// Writes each control character (C0, DEL and the C1 range U+0080 to U+009F) as a JSON string would, "\n" or
    /// "\u001b", so that a text from outside stays on its one line of a log and cannot drive the terminal showing it.
    static std::string EscapeControls(std::string_view text);

    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    /// The pieces between the separators, empty ones included. They point into `text`.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    static std::string_view Trim(std::string_view text);
    /// These change A to Z only.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);

    /// These take the whole text or nothing; white space around it and a sign are allowed.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::uint32_t> ParseUInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    /// "true" or "false" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);

private:
    static std::string_view RequireFormat(const char* format);
};

}  // namespace lantern
