#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/motion/Task.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

class SequenceJob;
class TweenJob;
class ValueJob;

/// What a tween moves: a scene object or one of its components, or a pointer, `Ref` or part leading to either.
/// The object owns the tween, and so does the component when one is given. Throws for a null.
struct TweenTarget {
    TweenTarget(SceneObject& target) : object(target) {}
    TweenTarget(Component& target) : object(target.Object()), component(&target) {}
    template <class Pointer>
        requires requires(const Pointer& pointer) { static_cast<const Lifetime&>(*pointer); }
    TweenTarget(const Pointer& pointer) : TweenTarget(Follow(pointer)) {}

    SceneObject& object;
    Component* component = nullptr;

private:
    template <class Pointer>
    static auto& Follow(const Pointer& pointer) {
        if constexpr (std::is_pointer_v<Pointer>) {
            if (!pointer) ThrowEmptyRef();
        }
        return *pointer;
    }
};

/// A handle to a value that changes over time: `Tween::Scale(icon, 1.2f, 0.3).Ease(Ease::OutBack).Yoyo();`
///
/// A tween plays from the next frame, with `Ease::OutQuad`, from the value it finds when its delay is over. It goes on
/// without a handle, and every call on an empty handle or an ended tween is harmless.
class Tween {
public:
    Tween() = default;

    static Tween MoveLocal(TweenTarget target, Vec2 to, double seconds);
    static Tween MoveLocalX(TweenTarget target, float to, double seconds);
    static Tween MoveLocalY(TweenTarget target, float to, double seconds);
    static Tween MoveAnchored(TweenTarget target, Vec2 to, double seconds);
    static Tween MoveAnchoredX(TweenTarget target, float to, double seconds);
    static Tween MoveAnchoredY(TweenTarget target, float to, double seconds);
    static Tween MoveWorld(TweenTarget target, Vec2 to, double seconds);
    static Tween MoveWorldX(TweenTarget target, float to, double seconds);
    static Tween MoveWorldY(TweenTarget target, float to, double seconds);
    /// From where it is through `points`, along straight lines; the ease applies to the whole length.
    static Tween PathLocal(TweenTarget target, std::vector<Vec2> points, double seconds);
    static Tween PathWorld(TweenTarget target, std::vector<Vec2> points, double seconds);
    /// From where it is, along the quadratic curve that bends towards `control`.
    static Tween BezierLocal(TweenTarget target, Vec2 control, Vec2 to, double seconds);
    static Tween BezierWorld(TweenTarget target, Vec2 control, Vec2 to, double seconds);
    /// Swings to either side, `frequency` swings a second, ever less, and ends where it would be without the shake.
    /// It completes an earlier shake of the same object.
    static Tween Shake(TweenTarget target, Vec2 strength, double seconds, float frequency = 10);

    static Tween Scale(TweenTarget target, Vec2 to, double seconds);
    static Tween Scale(TweenTarget target, float to, double seconds) { return Scale(target, Vec2(to), seconds); }
    static Tween ScaleX(TweenTarget target, float to, double seconds);
    static Tween ScaleY(TweenTarget target, float to, double seconds);
    /// Angles are not wrapped: 0 to 360 is a full turn.
    static Tween Rotate(TweenTarget target, float degrees, double seconds);
    /// The size delta.
    static Tween Resize(TweenTarget target, Vec2 to, double seconds);

    /// The alpha of the given graphic or group. Of any other target: its group's, else its graphic's, else a new
    /// group's.
    static Tween Fade(TweenTarget target, float to, double seconds);
    /// The alpha of the object with all below it, through a `CanvasGroup` that is added if need be.
    static Tween FadeGroup(TweenTarget target, float to, double seconds);
    /// The colour of its graphic.
    static Tween Tint(TweenTarget target, Color to, double seconds);

    static Tween Value(Owner owner, float from, float to, double seconds, std::function<void(float)> set);
    /// Counts in whole numbers, calling `set` only when the number changes.
    static Tween Count(Owner owner, int from, int to, double seconds, std::function<void(int)> set);

    // Settings. Give them before the tween first plays or is put into a sequence.

    Tween Ease(lantern::Ease ease) const;
    Tween Ease(std::function<float(float)> curve) const;
    /// Waited once, before the first loop.
    Tween Delay(double seconds) const;
    /// The start value, which is shown at once.
    Tween From(float value) const { return FromValue(Vec4(value)); }
    Tween From(Vec2 value) const { return FromValue({value.x, value.y, 0, 0}); }
    Tween From(Color value) const { return FromValue({value.r, value.g, value.b, value.a}); }
    /// The end value is a distance from the start value.
    Tween Relative() const;
    /// The end value is a distance, added bit by bit on top of whatever else changes the property.
    Tween Additive() const;
    /// Plays `count` times in all.
    Tween Loops(int count) const;
    /// Plays forwards and backwards in turn, `legs` times in all.
    Tween Yoyo(int legs = 2) const;
    Tween Forever() const;
    /// Ignores the time scale.
    Tween RealTime() const;
    /// Stays active once complete, so that it can be restarted.
    Tween Keep() const;
    Tween Id(std::string id) const;
    /// One more owner: the tween ends when any of them does. Give it whatever the callbacks capture.
    Tween OwnedBy(Owner owner) const;

    // Callbacks add up, and an empty one is ignored.

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Neither killed, nor ended with an owner, nor complete (unless kept).
    bool IsActive() const;
    /// Active, and neither paused nor complete.
    bool IsPlaying() const;
    /// The delay and all loops.
    double Duration() const;

    Tween Pause() const;
    void Play() const;
    /// Back to the start value, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end now, running the callbacks on the way. An endless tween has no end and plays on.
    void Complete() const;
    /// Stops where it is, without callbacks; with `complete`, after `Complete`.
    void Kill(bool complete = false) const;

    /// Each tween and sequence with that owner or id, oldest first.
    static void KillAll(const Owner& owner);
    static void KillAll(std::string_view id);
    static void CompleteAll(const Owner& owner);
    static void CompleteAll(std::string_view id);

    /// Resumes when the tween completes. A task that awaits a killed tween is dropped.
    Completion operator co_await() const;

private:
    friend class Sequence;
    friend class ValueJob;

    /// Starts `job`.
    explicit Tween(std::shared_ptr<TweenJob> job);
    Tween FromValue(Vec4 value) const;
    template <class Kind, class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenJob> _job;
};

/// Tweens and callbacks on one time line. They run in time order however long a frame is, also when the sequence is
/// completed early. A step whose own owner has ended is skipped. Add the steps first, then the settings of a `Tween`.
class Sequence : public Tween {
public:
    /// An empty handle, which takes no steps.
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far. Throws for an endless tween.
    Sequence Append(const Tween& tween) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(double at, const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(double at, Action action) const;

private:
    SequenceJob& Steps() const;
    static Tween Moment(Action action);
};

}  // namespace lantern
