#include "engine/text/Markup.h"

#include <algorithm>

#include <pango/pango.h>

#include "engine/text/Utf8.h"

namespace lantern {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
/// Longer than any colour's name. A text of tags that never close is not searched to its end at each of them.
constexpr std::size_t kLongestColor = 32;

/// "#rrggbb" or a name such as "red".
std::optional<Color> ReadColor(std::string_view value) {
    if (value.starts_with('#')) return Color::Parse(value);
    PangoColor named;
    if (!pango_color_parse(&named, std::string(value).c_str())) return std::nullopt;
    const auto channel = [](guint16 level) { return static_cast<float>(level) / G_MAXUINT16; };
    return Color{channel(named.red), channel(named.green), channel(named.blue)};
}

/// Applies the tag that `text` starts with to the open colours and gives its length; 0 when there is none.
std::size_t TakeTag(std::string_view text, std::vector<Color>& open) {
    if (text.starts_with(kClose) && !open.empty()) {
        open.pop_back();
        return kClose.size();
    }
    const std::size_t end =
        text.starts_with(kOpen) ? text.substr(0, kOpen.size() + kLongestColor).find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return 0;
    const std::optional<Color> color = ReadColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

}  // namespace

Markup::Markup(std::string_view source, bool readTags) : _source(ValidUtf8(source)) {
    std::vector<Color> open;
    for (std::size_t at = 0; at < _source.size();) {
        const std::size_t tagLength = readTags ? TakeTag(std::string_view(_source).substr(at), open) : 0;
        if (tagLength == 0) {
            _plain += _source[at++];
            continue;
        }
        at += tagLength;
        _spans.push_back({_plain.size(), at, open.empty() ? std::nullopt : std::optional(open.back()), open.size()});
    }
}

const Markup::Span& Markup::SpanAt(std::size_t byte) const {
    return *std::prev(std::ranges::upper_bound(_spans, byte, {}, &Span::plainStart));
}

std::optional<Color> Markup::ColorAt(std::size_t byte) const {
    return SpanAt(byte).color;
}

std::string Markup::FirstCharacters(int count) const {
    const std::size_t end = ByteOfCharacter(_plain, count);
    if (end == 0) return {};
    const Span& last = SpanAt(end - 1);
    std::string kept = _source.substr(0, last.sourceStart + end - last.plainStart);
    for (std::size_t i = 0; i < last.openTags; ++i) kept += kClose;
    return kept;
}

}  // namespace lantern
