/*
 * Adds, changes and removes the gradient, outline and shadow components of a text, from a style,
 * from code or from attribute words. ParseValue() sorts the words into colours and numbers, the
 * Read methods turn them into values, and the Set methods write these to the component that
 * EffectOn() finds or inserts in its place.
 */
#include "engine/resources/Names.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "ui/effects/CustomShadow.h"
#include "ui/effects/FontGradient.h"
#include "ui/effects/TestOutline.h"
#include "ui/widgets/TextBase.h"

// Effects run in the order of their components, and only one order looks right: gradient, outline, shadow.

namespace lantern {

namespace {

constexpr float kUsualOutlineWidth = 4;
constexpr Vec2 kUsualShadowDistance{0, -4};

template <class Effect>
void RemoveEffect(const SceneObject& object) {
    if (auto* effect = object.GetComponent<Effect>()) effect->Remove();
}

// Components can only be appended here, so moving means adding a fresh one, copying the fields and
// removing the old. Only fields that the effect describes carry over, and a pointer kept to the
// old component no longer refers to the one in use.
template <class Effect>
void MoveToEnd(SceneObject& object) {
    auto* old = object.GetComponent<Effect>();
    if (!old) return;
    const Fields from = Fields::Of(*old);
    const Fields to = Fields::Of(object.AddComponent<Effect>());
    for (const Field& field : to.All()) field.copy(field.address, from.Find(field.name)->address);
    old->Remove();
}

/// The object's `Effect`, about to be changed. A new one is put before the `Later` ones.
template <class Effect, class... Later>
Effect& EffectOn(SceneObject& object) {
    auto* effect = object.GetComponent<Effect>();
    if (!effect) {
        // The new effect lands last, then each later one is moved behind it, in the order given.
        // Adding a gradient to a text with outline and shadow gives outline, shadow, gradient,
        // then shadow, gradient, outline, and at last gradient, outline, shadow.
        effect = &object.AddComponent<Effect>();
        (MoveToEnd<Later>(object), ...);
    }
    effect->SetVerticesDirty();
    return *effect;
}

Color ColorOrWhite(ColorType type) {
    return UIConfig::ColorOf(type).value_or(Color::White());
}

}  // namespace

void TextBase::RefreshGradient(FontType type) {
    // This also makes the style current, so a following RefreshOutLine(true) takes its outline
    // colour and size, though the font shown does not change here.
    _fontInfo = &UIConfig::TextInfoDic(type);
    if (!_fontInfo->IsGradient) return RemoveEffect<FontGradient>(Object());
    SetGradient(ColorOrWhite(_fontInfo->GradientTopColor), ColorOrWhite(_fontInfo->GradientBottomColor));
}

void TextBase::RefreshOutLine(bool on) {
    if (!on) return RemoveEffect<TestOutline>(Object());
    if (Object().GetComponent<TestOutline>()) return;
    SetOutline(UIConfig::ColorOf(_fontInfo->OutlineColor).value_or(Color::Black()),
               static_cast<float>(_fontInfo->OutlineSize));
}

void TextBase::SetGradient(Color top, Color bottom) {
    auto& gradient = EffectOn<FontGradient, TestOutline, CustomShadow>(Object());
    gradient.topColor = top;
    gradient.bottomColor = bottom;
}

void TextBase::SetOutline(Color color, float width) {
    auto& outline = EffectOn<TestOutline, CustomShadow>(Object());
    outline.effectColor = outline.gradualColor = color;
    outline.effectDistance = Vec2(width);
}

void TextBase::SetShadow(Color color, Vec2 distance) {
    auto& shadow = EffectOn<CustomShadow>(Object());
    shadow.effectColor = color;
    shadow.effectDistance = distance;
}

void TextBase::ReadGradient(const EffectWords& words) {
    if (words.colors.empty()) return RemoveEffect<FontGradient>(Object());
    // One colour serves as both ends; of three or more, those in the middle are ignored.
    SetGradient(words.colors.front(), words.colors.back());
}

void TextBase::ReadOutline(const EffectWords& words) {
    if (words.colors.empty()) return RemoveEffect<TestOutline>(Object());
    SetOutline(words.colors.front(), words.numbers.empty() ? kUsualOutlineWidth : words.numbers.front());
}

void TextBase::ReadShadow(const EffectWords& words) {
    if (words.colors.empty()) return RemoveEffect<CustomShadow>(Object());
    // A distance needs exactly two numbers; with one or three the usual distance is used.
    const bool hasDistance = words.numbers.size() == 2;
    SetShadow(words.colors.front(), hasDistance ? Vec2(words.numbers[0], words.numbers[1]) : kUsualShadowDistance);
}

// Words are appended, so `value` should come in empty. At least one colour is required: numbers
// alone are refused, and so is an empty text.
bool ParseValue(std::string_view text, TextBase::EffectWords& value) {
    for (const std::string_view word : SplitWords(text)) {
        ColorType type{};
        if (ParseValue(word, type)) {
            value.colors.push_back(ColorOrWhite(type));
        } else if (const auto color = Color::Parse(word)) {
            // A style's colour name is tried before a literal colour, and a number last.
            value.colors.push_back(*color);
        } else if (!ParseValue(word, value.numbers.emplace_back())) {
            // The number slot added for the failed word stays, but for "none" the colours are
            // empty, and that is what makes the Read methods remove the effect.
            return text == "none";
        }
    }
    return !value.colors.empty();
}

}  // namespace lantern
