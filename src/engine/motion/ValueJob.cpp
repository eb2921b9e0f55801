/*
 * Turns the time within a loop into progress, by curve or else by ease, and writes the property
 * from it. Absolute and relative tweens run from a start value that is read at the first showing
 * unless SetFrom gave one; the other two modes lay an offset on a base that follows outside
 * changes.
 */
#include "engine/motion/ValueJob.h"

#include <cmath>

namespace lantern {
namespace {

/// A value that differs by less from the one last written has only been rounded, not changed.
constexpr float kRounding = 1e-3f;

}  // namespace

ValueJob::ValueJob(const Owner& owner, Property property, Vec4 to, double seconds)
    : TweenJob(owner, seconds), _subject(owner), _property(std::move(property)), _to(to) {}

void ValueJob::SetFrom(Vec4 from) {
    _beforeFrom = _property.get();
    _from = from;
    _property.set(from);
}

void ValueJob::HideFrom() {
    if (_beforeFrom && Alive()) _property.set(*_beforeFrom);
}

bool ValueJob::SharesPropertyWith(const ValueJob& other) const {
    return !_property.name.empty() && _property.name == other._property.name && _subject == other._subject;
}

void ValueJob::Show(double time) {
    const float fraction = _seconds > 0 ? static_cast<float>(time / _seconds) : 1;
    const float progress = curve ? curve(fraction) : Evaluate(ease, fraction);
    if (mode == Mode::Additive || mode == Mode::Overlay)
        return ShowOffset(shape ? shape({}, progress) : _to * progress);
    if (!_from) _from = _property.get();
    if (shape) return _property.set(shape(*_from, progress));
    const Vec4 to = mode == Mode::Relative ? *_from + _to : _to;
    // At progress 1 the end value is written as it is, without rounding.
    _property.set(progress == 1 ? to : *_from + (to - *_from) * progress);
}

/// Works from a remembered base, so that rounding cannot creep over many loops.
void ValueJob::ShowOffset(Vec4 offset) {
    const Vec4 current = _property.get();
    for (int i = 0; i < 4; ++i) {
        // With base 10 and offset 2, finding 15 is a change of 3: additive makes the base 13,
        // overlay takes 15 itself.
        const float change = current[i] - (_base[i] + _offset[i]);
        if (mode == Mode::Additive) _base[i] += change;
        if (mode == Mode::Overlay && std::abs(change) > kRounding) _base[i] = current[i];
    }
    _offset = offset;
    _property.set(_base + offset);
}

void ValueJob::Release() {
    TweenJob::Release();
    // Lets go of whatever the functions captured, even while a handle still holds the job.
    _property = {};
    curve = nullptr;
    shape = nullptr;
}

}  // namespace lantern
