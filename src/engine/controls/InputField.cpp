/*
 * Edits a text through key, text and pointer events. `_text` holds the committed text,
 * `_composition` what an input method is still composing, and the label shows the second inserted
 * into the first at the caret. Edits clean their input and end in `Commit`, which updates caret
 * and label before telling listeners. Caret positions count characters, not bytes, so they are
 * converted before the string is cut. While focused, `LateUpdate` draws the caret and slides the
 * label to keep it in view.
 */
#include "engine/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/text/Caret.h"
#include "engine/text/Utf8.h"

namespace lantern {

LANTERN_COMPONENT(InputField);

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1.1;

}  // namespace

void InputField::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
    fields("multiline", _multiline);
    fields("characterLimit", characterLimit);
}

void InputField::Awake() {
    // Typed markup is to appear as typed, and text that overhangs must stay whole for `SlideTo` to
    // bring it into view.
    TextComponent->SetRichText(false);
    TextComponent->SetTruncate(false);
    TextComponent->SetWrap(_multiline);
    _caret = CountCharacters(_text);
    ShowText();
}

/// As much of `text` as may join `kept` other characters.
std::string InputField::Cleaned(std::string_view text, int kept) const {
    std::string clean;
    for (const char byte : ValidUtf8(text)) {
        // A tab becomes a space, and so does a line break in a single-line field. Other control
        // characters vanish, so "\r\n" counts as one break.
        if (byte == '\n' || byte == '\t') {
            // The cast keeps the bytes of non-ASCII characters, which are negative where `char` is
            // signed and would be dropped as control characters.
            clean += byte == '\n' && _multiline ? '\n' : ' ';
        } else if (static_cast<unsigned char>(byte) >= ' ' && byte != '\x7F') {
            clean += byte;
        }
    }
    // With a limit of 10 and 8 characters kept, 2 may join. The cut falls between characters,
    // never inside one. A limit of 0 means none.
    if (characterLimit > 0) clean.resize(ByteOfCharacter(clean, characterLimit - kept));
    return clean;
}

void InputField::SetText(std::string_view text) {
    std::string clean = Cleaned(text, 0);
    // The caret keeps its distance from the end: at 3 of 5 characters, it moves to 7 when the new
    // text has 9. If the new text is shorter than that distance, it goes to the start.
    const int caret = CountCharacters(clean) - (CountCharacters(_text) - _caret);
    Commit(std::move(clean), std::max(caret, 0));
}

void InputField::Replace(int from, int to, std::string_view text) {
    // The replaced characters do not count towards the limit, as they make room for the new ones.
    const std::string clean = Cleaned(text, CountCharacters(_text) - (to - from));
    Commit(_text.substr(0, ByteOfCharacter(_text, from)) + clean + _text.substr(ByteOfCharacter(_text, to)),
           from + CountCharacters(clean));
}

void InputField::Commit(std::string text, int caret) {
    const bool changed = text != _text;
    _text = std::move(text);
    MoveCaret(caret);
    ShowText();
    // Sent last, so that a listener may call `SetText` again and finds text, caret and label in
    // agreement.
    if (changed) OnValueChanged.Emit(_text);
}

void InputField::MoveCaret(int caret) {
    _caret = caret;
    // Restarts the blinking, so that the caret is visible right after it moves.
    _caretMovedAt = Clock::RealTime();
}

void InputField::Activate() {
    if (!IsFocused()) MoveCaret(CountCharacters(_text));
    Input::Instance().SetFocus(this);
}

bool InputField::IsFocused() const {
    return Input::Instance().Focus() == this;
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Activate();
    // The composition belongs at the caret, so the caret stays. Without one, the label's
    // characters are those of `_text`, and a position in its layout is valid for both.
    if (!_composition.empty()) return;
    MoveCaret(CaretNear(TextComponent->Layout(), TextComponent->Object().WorldToLocal(event.WorldPosition())));
}

void InputField::OnText(std::string_view text) {
    // The finished text takes the composition's place; left in, it would be shown beside it.
    _composition.clear();
    Replace(_caret, _caret, text);
}

void InputField::OnComposition(std::string_view text) {
    _composition = ValidUtf8(text);
    // The caret stays where it is; this only restarts its blinking.
    MoveCaret(_caret);
    ShowText();
}

void InputField::OnKey(Key key) {
    // While it composes, the keys are the input method's.
    if (!_composition.empty()) return;
    switch (key) {
        // One character rather than a cluster: writers of Thai and Hindi take a mark back without its letter.
        case Key::Backspace: return Replace(std::max(_caret - 1, 0), _caret, "");
        case Key::Delete: return Replace(_caret, StepCaret(TextComponent->Layout(), _caret, 1), "");
        case Key::Enter: return _multiline ? OnText("\n") : Input::Instance().SetFocus(nullptr);
        default: return MoveCaret(CaretAfter(key));
    }
}

int InputField::CaretAfter(Key key) const {
    const TextLayout& layout = TextComponent->Layout();
    // The first character decides the direction. In right-to-left text the left arrow steps
    // forward, to a higher index.
    const int rightwards = !layout.characters.empty() && layout.characters.front().rightToLeft ? -1 : 1;
    const Rect place = CaretRect(layout, _caret);
    switch (key) {
        case Key::Left: return StepCaret(layout, _caret, -rightwards);
        case Key::Right: return StepCaret(layout, _caret, rightwards);
        // Looks for the caret nearest to a point one caret height above; y grows upwards.
        case Key::Up: return CaretNear(layout, place.Center() + Vec2(0, place.Height()));
        case Key::Down: return CaretNear(layout, place.Center() - Vec2(0, place.Height()));
        case Key::Home: return layout.lines[CaretLine(layout, _caret)].firstCharacter;
        case Key::End: return LineEndCaret(layout, CaretLine(layout, _caret));
        default: return _caret;
    }
}

void InputField::OnFocusLost() {
    // Drops an unfinished composition, which never becomes part of `_text`.
    OnComposition("");
    if (_caretBar) _caretBar->Object().Destroy();
    _caretBar = nullptr;
    // Slides back to show the beginning of the text.
    SlideTo(CaretRect(TextComponent->Layout(), 0));
    OnEndEdit.Emit(_text);
}

void InputField::ShowText() {
    TextComponent->SetText(std::string(_text).insert(ByteOfCharacter(_text, _caret), _composition));
    if (Placeholder) Placeholder->SetEnabled(_text.empty() && _composition.empty());
}

void InputField::LateUpdate() {
    if (!IsFocused()) return;
    // The label also contains the composition, so the caret is drawn behind it.
    const Rect caret = CaretRect(TextComponent->Layout(), _caret + CountCharacters(_composition));
    ShowCaret(caret);
    SlideTo(caret);
}

void InputField::ShowCaret(const Rect& caret) {
    // A child of the label, so it slides along with the text.
    if (!_caretBar) _caretBar = SceneObject::Create("Caret", &TextComponent->Object()).AddComponent<Image>();
    _caretBar->Object().SetSize({kCaretWidth, caret.Height()});
    _caretBar->Object().SetLocalPosition(caret.Center());
    _caretBar->SetColor(TextComponent->GetColor());
    // Visible for the first 0.55 s of every 1.1 s since the last move.
    _caretBar->SetEnabled(std::fmod(Clock::RealTime() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::SlideTo(const Rect& caret) {
    const Axis axis = _multiline ? kVertical : kHorizontal;
    SceneObject& label = TextComponent->Object();
    const Rect& window = label.LocalRect();
    const auto& lines = TextComponent->Layout().lines;
    // Only one axis is used below. The first line's width matters just in a single-line field,
    // where it is the whole text's. The layout must have a line even for empty text.
    const Rect text{{lines.front().left, lines.back().top - lines.back().height},
                    {lines.front().left + lines.front().width, lines.front().top}};
    // No further than the text overhangs, and then no less than brings the caret in.
    Vec2 slide = _slide;
    // For a window from 0 to 100 and a text from 0 to 150, the slide stays between -50 and 0. A
    // text that fits inside gets 0.
    slide[axis] = std::clamp(slide[axis], std::min(0.0f, window.max[axis] - text.max[axis]),
                             std::max(0.0f, window.min[axis] - text.min[axis]));
    // In that window, a caret from 120 to 123 turns a slide of 0 into -23, so its right edge just
    // fits. Going back to a caret at 10 needs only -10.
    slide[axis] =
        std::min(std::max(slide[axis], window.min[axis] - caret.min[axis]), window.max[axis] - caret.max[axis]);
    // Moved by the difference, so the label keeps the position it was given apart from the slide.
    label.SetAnchoredPosition(label.AnchoredPosition() + slide - _slide);
    _slide = slide;
}

}  // namespace lantern
