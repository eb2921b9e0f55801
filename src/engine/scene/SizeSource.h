#pragma once

namespace lantern {

class SceneObject;

/// Also the index of that coordinate in a `Vec2`.
enum Axis : int { kHorizontal, kVertical };

/// The room that something wants along one axis. A negative value leaves the matter to others.
struct SizeHint {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component that tells layout groups and size fitters how large its object wants to be.
/// It also overrides `Component::AsSizeSource`.
class SizeSource {
public:
    /// Asked every frame, so it must be cheap. Widths are settled before heights are asked for.
    virtual SizeHint Measure(Axis axis) const = 0;
    /// Of the sources on one object, the highest rank that has an opinion decides.
    virtual int Rank() const { return 0; }
    virtual bool IgnoresLayout() const { return false; }

protected:
    ~SizeSource() = default;
};

/// What the enabled sources of `object` want together. No value is negative, and `preferred` is at least `min`.
SizeHint MeasureObject(const SceneObject& object, Axis axis);

}  // namespace lantern
