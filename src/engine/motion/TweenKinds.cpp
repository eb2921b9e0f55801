// The tweens that can be started. Each holds its target by plain reference: the target owns it, so it is never run
// once the target is gone.

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/motion/Property.h"
#include "engine/motion/ValueJob.h"
#include "engine/render/Graphic.h"
#include "engine/scene/CanvasGroup.h"

namespace lantern {
namespace {

using JobPointer = std::shared_ptr<ValueJob>;

Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}

// A given component becomes a second owner beside its object, so the job ends with whichever goes
// first.
JobPointer MakeJob(TweenTarget target, ValueJob::Property property, Vec4 to, double seconds) {
    auto job = std::make_shared<ValueJob>(target.object, std::move(property), to, seconds);
    if (target.component) job->AddOwner(target.component);
    return job;
}

// The pose property is looked up once, here, and both functions keep only plain pointers. The name
// is stored as a view, so its text must outlive the job, as the literals passed below do.
JobPointer PoseJob(TweenTarget target, std::string_view name, Vec4 to, double seconds) {
    const PoseProperty* pose = PoseProperty::Find(name);
    SceneObject* object = &target.object;
    return MakeJob(target, {name, [=] { return pose->get(*object); }, [=](Vec4 value) { pose->set(*object, value); }},
                   to, seconds);
}

Tween PoseTween(TweenTarget target, std::string_view name, Vec4 to, double seconds) {
    return ValueJob::Start(PoseJob(target, name, to, seconds));
}

// The empty end value is never read, because a shape takes its place in ValueJob::Show. The shape
// has to be set before the job starts.
Tween ShapedTween(TweenTarget target, std::string_view name, ValueJob::Shape shape, double seconds) {
    const JobPointer job = PoseJob(target, name, {}, seconds);
    job->shape = std::move(shape);
    return ValueJob::Start(job);
}

// The fader may be another component than the one in the target, and both functions hold it by
// reference, so it must own the tween too. Only the first of the four floats counts.
Tween AlphaTween(TweenTarget target, Component& fader, float to, double seconds) {
    const ValueJob::Property alpha{"alpha", [&fader] { return Vec4(AlphaOf(fader)); },
                                   [&fader](Vec4 value) { SetAlphaOf(fader, value.x); }};
    return ValueJob::Start(MakeJob(target, alpha, Vec4(to), seconds)).OwnedBy(fader);
}

float PathLength(Vec2 from, const std::vector<Vec2>& points) {
    float length = 0;
    // The exchange hands over the previous point while stepping on to the next: from (0, 0)
    // through (3, 4) and (3, 10) the length is 5 + 6 = 11.
    for (const Vec2 point : points) length += glm::distance(std::exchange(from, point), point);
    return length;
}

ValueJob::Shape PathThrough(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec4 start, float progress) {
        Vec2 from(start);
        // Distance still to go along the path. On a path of 5 and then 6 units, half progress is
        // 5.5: the first stretch takes 5, and the remaining 0.5 lies a twelfth of the way into the
        // second.
        float left = PathLength(from, points) * progress;
        for (const Vec2 point : points) {
            const float length = glm::distance(from, point);
            // From progress 1 on, the walk runs through to the last point, so neither rounding nor
            // an ease that overshoots can end it elsewhere. The length check keeps repeated points
            // from dividing by zero. Without points the result is the start.
            if (progress < 1 && length > 0 && left < length) return Widen(from + (point - from) * (left / length));
            left -= length;
            from = point;
        }
        return Widen(from);
    };
}

ValueJob::Shape CurveTo(Vec2 control, Vec2 to) {
    return [=](Vec4 start, float t) {
        // At t = 0 this is the start and at t = 1 the end; the control point only pulls. From (0,
        // 0) with control (10, 20) to (20, 0), the middle is (10, 10).
        return Widen((1 - t) * (1 - t) * Vec2(start) + 2 * (1 - t) * t * control + t * t * to);
    };
}

void CompleteShakesOf(const SceneObject& object) {
    const Scheduler::Jobs& jobs = Scheduler::Instance().JobsOf(Scheduler::Phase::Tweens);
    // Completing a job runs its callbacks, which may start further tweens. Going by index up to
    // the count taken beforehand leaves those out.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        auto* job = dynamic_cast<ValueJob*>(jobs[i].get());
        // Overlay mode is what marks a shake here. One that is a step of a sequence is left alone,
        // since the sequence moves it.
        if (job && job->mode == ValueJob::Mode::Overlay && !job->sequence && job->BelongsTo(object)) job->Complete();
    }
}

}  // namespace

// The name chooses the pose property. SharesPropertyWith compares names as a whole, so "local" and
// "local.x" are different properties to it.
Tween Tween::MoveLocal(TweenTarget target, Vec2 to, double seconds) {
    return PoseTween(target, "local", Widen(to), seconds);
}

// The number fills all four floats, so it is there whichever of them the property reads.
Tween Tween::MoveLocalX(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "local.x", Vec4(to), seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "local.y", Vec4(to), seconds);
}

Tween Tween::MoveAnchored(TweenTarget target, Vec2 to, double seconds) {
    return PoseTween(target, "pos", Widen(to), seconds);
}

Tween Tween::MoveAnchoredX(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "x", Vec4(to), seconds);
}

Tween Tween::MoveAnchoredY(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "y", Vec4(to), seconds);
}

Tween Tween::MoveWorld(TweenTarget target, Vec2 to, double seconds) {
    return PoseTween(target, "world", Widen(to), seconds);
}

Tween Tween::MoveWorldX(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "world.x", Vec4(to), seconds);
}

Tween Tween::MoveWorldY(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "world.y", Vec4(to), seconds);
}

Tween Tween::Scale(TweenTarget target, Vec2 to, double seconds) {
    return PoseTween(target, "scale", Widen(to), seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "scale.x", Vec4(to), seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, double seconds) {
    return PoseTween(target, "scale.y", Vec4(to), seconds);
}

Tween Tween::Resize(TweenTarget target, Vec2 to, double seconds) {
    return PoseTween(target, "size", Widen(to), seconds);
}

Tween Tween::Rotate(TweenTarget target, float degrees, double seconds) {
    return PoseTween(target, "rotation", Vec4(degrees), seconds);
}

Tween Tween::PathLocal(TweenTarget target, std::vector<Vec2> points, double seconds) {
    return ShapedTween(target, "local", PathThrough(std::move(points)), seconds);
}

Tween Tween::PathWorld(TweenTarget target, std::vector<Vec2> points, double seconds) {
    return ShapedTween(target, "world", PathThrough(std::move(points)), seconds);
}

Tween Tween::BezierLocal(TweenTarget target, Vec2 control, Vec2 to, double seconds) {
    return ShapedTween(target, "local", CurveTo(control, to), seconds);
}

Tween Tween::BezierWorld(TweenTarget target, Vec2 control, Vec2 to, double seconds) {
    return ShapedTween(target, "world", CurveTo(control, to), seconds);
}

Tween Tween::Shake(TweenTarget target, Vec2 strength, double seconds, float frequency) {
    // An earlier shake ends with offset zero, so completing it first puts the object back on its
    // base before the new one reads the position.
    CompleteShakesOf(target.object);
    const JobPointer job = PoseJob(target, "pos", {}, seconds);
    // Each half turn of the sine is one swing to one side: 10 swings a second for 0.5 seconds make
    // 5 half turns.
    const float angle = std::numbers::pi_v<float> * frequency * static_cast<float>(seconds);
    job->mode = ValueJob::Mode::Overlay;
    // The shape needs plain time as its progress; the default ease would crowd the swings together
    // at the beginning.
    job->ease = Ease::Linear;
    // The factor falls from 1 to 0.75 at half time and to 0 at the end, so the offset vanishes
    // even if the last swing is not a whole one.
    job->shape = [=](Vec4 /*start*/, float t) { return Widen(strength * std::sin(angle * t) * (1 - t * t)); };
    return ValueJob::Start(job);
}

Tween Tween::Fade(TweenTarget target, float to, double seconds) {
    Component* given = target.component;
    // A given component is used only if it has an alpha of its own to change; otherwise the object
    // decides.
    const bool fades = given && (given->AsGraphic() || dynamic_cast<CanvasGroup*>(given));
    return AlphaTween(target, fades ? *given : FaderOf(target.object), to, seconds);
}

Tween Tween::FadeGroup(TweenTarget target, float to, double seconds) {
    return AlphaTween(target, target.object.GetOrAddComponent<CanvasGroup>(), to, seconds);
}

Tween Tween::Tint(TweenTarget target, Color to, double seconds) {
    Graphic* graphic = target.component ? target.component->AsGraphic() : nullptr;
    // A component that is no graphic falls back to the graphic of its object. With neither, the
    // throw comes before a job is made.
    if (!graphic) graphic = target.object.GetComponent<Graphic>();
    if (!graphic) throw std::logic_error(target.object.Path() + " has no graphic to tint");
    const ValueJob::Property color{"color", [graphic] { return AsFloats(graphic->GetColor()); },
                                   [graphic](Vec4 value) { graphic->SetColor(AsColor(value)); }};
    // Both functions hold the graphic as a plain pointer, so it has to be an owner.
    return ValueJob::Start(MakeJob(target, color, AsFloats(to), seconds)).OwnedBy(graphic);
}

Tween Tween::Value(Owner owner, float from, float to, double seconds, std::function<void(float)> set) {
    // There is nothing to read back, so the getter gives the fixed start value. The empty name
    // keeps the tween from ever sharing a property with another.
    ValueJob::Property value{{}, [from] { return Vec4(from); }, [set = std::move(set)](Vec4 now) { set(now.x); }};
    return ValueJob::Start(std::make_shared<ValueJob>(owner, std::move(value), Vec4(to), seconds));
}

Tween Tween::Count(Owner owner, int from, int to, double seconds, std::function<void(int)> set) {
    // A float cannot hold every int, so only the progress is tweened.
    auto show = [=, set = std::move(set), shown = std::optional<int>()](float progress) mutable {
        // Doubles hold every int and the difference of any two, so the subtraction cannot
        // overflow, and progress 1 gives exactly the end number. From 0 to 10, progress 0.26 gives
        // 2.6, shown as 3.
        const auto number = static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * progress));
        // Nothing has been shown at first, so the first number is always passed on.
        if (std::exchange(shown, number) != number) set(number);
    };
    return Value(std::move(owner), 0, 1, seconds, std::move(show));
}

}  // namespace lantern
