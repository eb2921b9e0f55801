#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace lantern {

namespace {

/// Unicode's stream-safe text puts at most 30 marks on a letter. No font draws more apart, and shaping them costs
/// the square of their number, so the rest are left out of the shaping and show nowhere.
constexpr int kLongestCluster = 31;

}  // namespace

Stretch::Stretch(const PlainText& text, std::size_t begin, std::size_t end, const FontLibrary::Font& font,
                 std::optional<int> width, std::optional<PangoDirection> direction)
    : _begin(begin), _layout(FontLibrary::Instance().NewLayout(font, direction)) {
    PangoLayout* layout = _layout.get();
    const Held<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes.get());
    const std::string shaped = Shaped(text, end);
    pango_layout_set_text(layout, shaped.c_str(), static_cast<int>(shaped.size()));
    if (width) {
        pango_layout_set_width(layout, *width);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
}

std::string Stretch::Shaped(const PlainText& text, std::size_t end) {
    std::string shaped;
    int inCluster = 0;
    for (int character = text.CharacterAt(_begin); text.ByteOf(character) < end; ++character) {
        const std::size_t from = text.ByteOf(character);
        const std::size_t length = text.ByteOf(character + 1) - from;
        inCluster = text.Breaks(character).is_cursor_position ? 1 : inCluster + 1;
        if (inCluster <= kLongestCluster) {
            shaped.append(text.Text(), from, length);
            continue;
        }
        const int at = static_cast<int>(shaped.size());
        if (_gaps.empty() || _gaps.back().at != at) _gaps.push_back({at, _gaps.empty() ? 0 : _gaps.back().leftOut});
        _gaps.back().leftOut += length;
    }
    return shaped;
}

/// What was left out at a byte belongs before it, with the marks that it follows.
std::size_t Stretch::PlainByte(int byte) const {
    const auto after = std::ranges::upper_bound(_gaps, byte, {}, &Gap::at);
    return _begin + byte + (after == _gaps.begin() ? 0 : std::prev(after)->leftOut);
}

LineBreaker::LineBreaker(const PlainText& text, const FontLibrary::Font& font, std::optional<int> width)
    : _text(text), _font(font), _width(width) {}

std::optional<ShapedLine> LineBreaker::Next() {
    if (_ready.empty() && !_done) ShapeMore();
    if (_ready.empty()) return std::nullopt;
    const ShapedLine line = _ready.front();
    _ready.pop_front();
    return line;
}

/// Each line but the last of a stretch is as it would be in the whole text; the last is cut short, unless the stretch
/// reaches the end of its paragraph.
void LineBreaker::ShapeMore() {
    for (;; _stretchCharacters *= 2) {
        std::size_t end = StretchEnd(_stretchCharacters);
        const auto paragraphEnd = _goingOn ? ParagraphEnd(end) : std::nullopt;
        if (paragraphEnd) end = paragraphEnd->first;
        const Stretch& stretch = _stretches.emplace_back(_text, _lineStart, end, _font, _width, _goingOn);
        if (paragraphEnd || end == _text.Text().size()) {
            Take(stretch, stretch.LineCount());
            _done = !paragraphEnd;
            if (paragraphEnd) _lineStart = paragraphEnd->second;
            _goingOn.reset();
            return;
        }
        if (stretch.LineCount() > 1) {
            const int kept = stretch.LineCount() - 1;
            Take(stretch, kept);
            const PangoLayoutLine& rest = stretch.Line(kept);
            _lineStart = stretch.PlainByte(rest.start_index);
            _goingOn =
                rest.is_paragraph_start ? std::nullopt : std::optional(static_cast<PangoDirection>(rest.resolved_dir));
            return;
        }
        _stretches.pop_back();
    }
}

/// Not within a cluster, which would be shaped in two halves; and so never between the two ends of a Windows line.
std::size_t LineBreaker::StretchEnd(int characters) const {
    int end = std::min(_text.CharacterAt(_lineStart) + characters, _text.CharacterCount());
    while (end < _text.CharacterCount() && !_text.Breaks(end).is_cursor_position) ++end;
    return _text.ByteOf(end);
}

std::optional<std::pair<std::size_t, std::size_t>> LineBreaker::ParagraphEnd(std::size_t end) const {
    const int length = static_cast<int>(end - _lineStart);
    int delimiter = 0;
    int next = 0;
    pango_find_paragraph_boundary(_text.Text().c_str() + _lineStart, length, &delimiter, &next);
    if (delimiter == length) return std::nullopt;
    return std::pair(_lineStart + delimiter, _lineStart + next);
}

void LineBreaker::Take(const Stretch& stretch, int lineCount) {
    for (int index = 0; index < lineCount; ++index) {
        PangoLayoutLine& line = stretch.Line(index);
        _ready.push_back({&line, &stretch, index == 0 ? !_goingOn : static_cast<bool>(line.is_paragraph_start)});
    }
}

}  // namespace lantern
