#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace lantern {

namespace {

/// Unicode's stream-safe text puts at most 30 marks on a letter. No font draws more apart, and shaping them costs
/// the square of their number, so the rest are left out of the shaping and show nowhere.
constexpr int kLongestCluster = 31;
/// How many letters before a line a stretch holds at least, for what they tell Pango of the direction, script and
/// shapes of its first ones.
constexpr int kLettersBefore = 32;
/// How many letters a stretch holds at least after the lines that are taken of it. Its end cuts a word short, and
/// what follows also bears on breaking, ordering and shaping the letters before it.
constexpr int kLettersAfter = 64;
/// The least length of a stretch with letters on both sides, so that little of it is laid out twice. Pango looks
/// through the rest of a word that does not fit for each line that it breaks, so no more than that.
constexpr int kLongStretch = 384;

/// That of the first strong letter, as Pango's layouts decide a paragraph's direction. The call is marked as old
/// because it ignores Unicode's isolates, but it is the one that layouts still make.
PangoDirection FirstStrongDirection(const char* text, std::size_t length) {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    return pango_find_base_dir(text, static_cast<int>(length));
#pragma clang diagnostic pop
}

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
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        _lines.push_back(static_cast<PangoLayoutLine*>(line->data));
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
    : _text(text), _font(font), _width(width) {
    // Pango starts from the direction of the text's first strong letter, for the neutral paragraphs before it.
    const PangoDirection first = FirstStrongDirection(text.Text().c_str(), text.Text().size());
    if (first != PANGO_DIRECTION_NEUTRAL) _direction = first;
    Begin(0, 0);
}

std::optional<ShapedLine> LineBreaker::Next() {
    if (_ready.empty() && !_done) {
        if (_lineStart != _paragraph.start || !ShapeParagraphs()) ShapePartOfParagraph();
    }
    if (_ready.empty()) return std::nullopt;
    const ShapedLine line = _ready.front();
    _ready.pop_front();
    return line;
}

void LineBreaker::TakeInOnePiece() {
    _ready.clear();
    const Stretch& stretch = _stretches.emplace_back(_text, 0, _text.Text().size(), _font, _width, std::nullopt);
    Take(stretch, 0, stretch.LineCount(), true);
    _done = true;
}

LineBreaker::Paragraph LineBreaker::ParagraphAt(std::size_t start) const {
    const char* at = _text.Text().c_str() + start;
    int delimiter = 0;
    int next = 0;
    pango_find_paragraph_boundary(at, static_cast<int>(_text.Text().size() - start), &delimiter, &next);
    return {start, start + delimiter, start + next, FirstStrongDirection(at, delimiter)};
}

void LineBreaker::Begin(std::size_t start, std::size_t lead) {
    _paragraph = ParagraphAt(start);
    _paragraph.lead = lead;
    if (_paragraph.own != PANGO_DIRECTION_NEUTRAL) _direction = _paragraph.own;
    _lineStart = start;
    _lineStarts.clear();
}

/// As many whole paragraphs as a stretch holds, each with its delimiter, which Pango breaks as the whole text. Pango
/// gives a paragraph without a strong letter the direction of the one before only within one layout, so a stretch
/// that starts with such a paragraph is told its direction, and then gives it to every paragraph that it holds: it
/// holds only those that have none of their own.
bool LineBreaker::ShapeParagraphs() {
    const int most = _text.CharacterAt(_paragraph.start) + _stretchCharacters;
    if (_text.CharacterAt(_paragraph.next) > most) return false;
    const bool strong = _paragraph.own != PANGO_DIRECTION_NEUTRAL;
    Paragraph last = _paragraph;
    PangoDirection direction = _direction;
    while (last.next < _text.Text().size()) {
        const Paragraph next = ParagraphAt(last.next);
        if (_text.CharacterAt(next.next) > most || (!strong && next.own != PANGO_DIRECTION_NEUTRAL)) break;
        last = next;
        if (next.own != PANGO_DIRECTION_NEUTRAL) direction = next.own;
    }
    const Stretch& stretch = _stretches.emplace_back(_text, _paragraph.lead, last.next, _font, _width,
                                                     strong ? std::nullopt : std::optional(_direction));
    // The delimiters at either end stand apart as empty paragraphs, which are not the text's.
    Take(stretch, _paragraph.lead < _paragraph.start ? 1 : 0,
         stretch.LineCount() - (last.next < _text.Text().size() ? 1 : 0), true);
    _direction = direction;
    EndParagraph(last);
    return true;
}

void LineBreaker::ShapePartOfParagraph() {
    for (;; _stretchCharacters *= 2) {
        Outcome outcome = ShapeFrom(ContextStart());
        // Without the letters before them, the lines before the next may have broken elsewhere.
        if (outcome == Outcome::Diverged) outcome = ShapeFrom(_lineStart);
        if (outcome == Outcome::Taken) return;
    }
}

/// Lays out a stretch of the paragraph from a line's start, and takes the lines from the next one on that are as the
/// whole paragraph has them.
LineBreaker::Outcome LineBreaker::ShapeFrom(std::size_t from) {
    std::size_t end = StretchEnd(from);
    const bool toEnd = end >= _paragraph.delimiter;
    if (toEnd) end = _paragraph.next;
    const std::size_t begin = from == _paragraph.start ? _paragraph.lead : from;
    const Stretch& stretch = _stretches.emplace_back(_text, begin, end, _font, _width, _direction);
    const std::optional<int> first = LineStarting(stretch, _lineStart);
    const int taken = !first  ? 0
                      : toEnd ? stretch.LineCount() - (end < _text.Text().size() ? 1 : 0)
                              : SettledLines(stretch, end);
    if (!first || taken <= *first) {
        _stretches.pop_back();
        return first ? Outcome::TooShort : Outcome::Diverged;
    }
    Take(stretch, *first, taken, from == _paragraph.start);
    if (toEnd) {
        EndParagraph(_paragraph);
    } else {
        _lineStart = stretch.PlainByte(stretch.Line(taken).start_index);
    }
    return Outcome::Taken;
}

void LineBreaker::EndParagraph(const Paragraph& last) {
    if (last.next == _text.Text().size()) {
        _done = true;
    } else {
        Begin(last.next, last.delimiter);
    }
}

/// Not within a cluster, which would be shaped in two halves; and so never between the two ends of a Windows line. A
/// stretch that starts before the line that it is for is made long enough that what it lays out twice is little.
std::size_t LineBreaker::StretchEnd(std::size_t from) const {
    const int characters = from < _lineStart ? std::max(_stretchCharacters, kLongStretch) : _stretchCharacters;
    int end = std::min(_text.CharacterAt(from) + characters, _text.CharacterCount());
    while (end < _text.CharacterCount() && !_text.Breaks(end).is_cursor_position) ++end;
    return _text.ByteOf(end);
}

/// The start of a line already taken, at least `kLettersBefore` letters before the next line; or the paragraph's.
std::size_t LineBreaker::ContextStart() const {
    const int most = _text.CharacterAt(_lineStart) - kLettersBefore;
    for (auto start = _lineStarts.rbegin(); start != _lineStarts.rend(); ++start) {
        if (_text.CharacterAt(*start) <= most) return *start;
    }
    return _paragraph.start;
}

std::optional<int> LineBreaker::LineStarting(const Stretch& stretch, std::size_t start) const {
    for (int index = 0; index < stretch.LineCount(); ++index) {
        const std::size_t at = stretch.PlainByte(stretch.Line(index).start_index);
        if (at == start) return index;
        if (at > start) break;
    }
    return std::nullopt;
}

/// The lines that end at least `kLettersAfter` letters before the stretch, and never the last, which the end cuts
/// short.
int LineBreaker::SettledLines(const Stretch& stretch, std::size_t end) const {
    const int most = _text.CharacterAt(end) - kLettersAfter;
    int count = stretch.LineCount() - 1;
    while (count > 0 && _text.CharacterAt(stretch.PlainByte(stretch.Line(count).start_index)) > most) --count;
    return count;
}

void LineBreaker::Take(const Stretch& stretch, int first, int end, bool startsAtParagraph) {
    for (int index = first; index < end; ++index) {
        PangoLayoutLine& line = stretch.Line(index);
        _ready.push_back({&line, &stretch, line.is_paragraph_start && (index > 0 || startsAtParagraph)});
        _lineStarts.push_back(_ready.back().PlainStart());
    }
}

}  // namespace lantern
