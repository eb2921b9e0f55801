#pragma once

#include <string>

#include "engine/host/Signal.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Part.h"
#include "engine/text/Text.h"

namespace lantern {

/// A text that the player can edit after a tap on it. It slides its text to keep the caret in the text's rectangle,
/// so it wants a mask.
class InputField : public Component, public PressHandler, public KeyboardHandler {
public:
    Part<Text> TextComponent{this, "Text"};
    /// Shown while the field is empty.
    OptionalPart<Text> Placeholder{this, "Placeholder"};

    /// After every change, the code's included. A listener may set another text.
    Signal<const std::string&> OnValueChanged;
    /// When the field loses the keyboard, which Enter does in a single line.
    Signal<const std::string&> OnEndEdit;

    /// In characters; 0 for none.
    int characterLimit = 0;

    /// Well-formed UTF-8 without control characters, line feeds in a multi-line field aside.
    const std::string& GetText() const { return _text; }
    /// The caret keeps its distance from the end, so a listener that drops what was just typed leaves it in place.
    void SetText(std::string_view text);
    /// The number of characters before the caret.
    int CaretPosition() const { return _caret; }

    /// Takes the keyboard.
    void Activate();
    bool IsFocused() const;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::string Cleaned(std::string_view text, int kept) const;
    void Replace(int from, int to, std::string_view text);
    void Commit(std::string text, int caret);
    int CaretAfter(Key key) const;
    void MoveCaret(int caret);
    void ShowText();
    void ShowCaret(const Rect& caret);
    void SlideTo(const Rect& caret);

    std::string _text;
    /// What the input method is still working on: shown at the caret, but not yet part of the text.
    std::string _composition;
    int _caret = 0;
    bool _multiline = false;
    Ref<Graphic> _caretBar;
    double _caretMovedAt = 0;
    Vec2 _slide{0};
};

}  // namespace lantern
