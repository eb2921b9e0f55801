/*
 * Tweens, sequences, timers and coroutine tasks are run on the engine's clock, and the order in
 * which they finish is read from a string. Callbacks made by Note() and tasks such as NoteAfter()
 * append to log, and Wait() or Frame() moves time on. The fixture is itself a Lifetime, so this
 * can own work, while box serves as both target and owner. Many tests end work early, and then a
 * log that stays empty is the proof.
 */
#include "engine/host/Clock.h"
#include "engine/motion/Task.h"
#include "engine/motion/Timer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/CanvasGroup.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class MotionTest : public EngineTest, public Lifetime {
protected:
    Action Note(std::string text) {
        return [this, text = std::move(text)] { log += text; };
    }

    // The text is taken by value, as the task goes on after the call has returned and a reference
    // could dangle. The owner isn't used in the body, but it decides when the task is dropped, as
    // when box is destroyed.
    Task NoteAfter(Owner /*owner*/, double seconds, std::string text) {
        co_await Delay(seconds);
        log += text;
    }

    // The held pointer lives in the coroutine's frame until that is freed, so its use count tells
    // whether a dropped task has released its memory.
    template <class Awaited>
    Task NoteWhenDone(Awaited awaited, std::string text, std::shared_ptr<int> /*held*/ = {}) {
        co_await awaited;
        log += text;
    }

    std::string log;
    SceneObject& box = SceneObject::Create("Box");
};

TEST_F(MotionTest, HalfASecondIsThirtyFramesForEveryKindOfWait) {
    // The clock starts far along, where adding up frame times has had the chance to gather
    // rounding errors. A wait of 0.5 must still take exactly 30 frames, neither 29 nor 31, even
    // when made of 0.2f and 0.3f.
    Wait(1000);
    NoteAfter(this, 0.5, "task ");
    After(this, 0.5, Note("timer "));
    Tween::Scale(box, 2, 0.5).OnComplete(Note("tween "));
    Sequence(this).AppendInterval(0.2f).AppendInterval(0.3f).AppendCallback(Note("sequence "));
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(log, "");
    Frame();
    EXPECT_EQ(log, "tween sequence task timer ");
}

TEST_F(MotionTest, OnlyRealTimeWorkAndFramesGoOnWhileTimeStandsStill) {
    // With the time scale at 0 the timer on game time never fires. The real-time one fires at
    // 0.25, 0.5, 0.75 and 1, which gives four r, and none after it is cancelled.
    Clock::SetTimeScale(0);
    After(this, 0.1, Note("game"));
    OnNextFrame(this, Note("n"));
    Tween::Scale(box, 2, 0.1).RealTime().OnComplete(Note("t"));
    const Timer timer = EveryRealTime(this, 0.25, Note("r"));
    Wait(1);
    timer.Cancel();
    Wait(1);
    EXPECT_EQ(log, "ntrrrr");
}

TEST_F(MotionTest, ATaskResumesTheMomentWhatItAwaitsIsDone) {
    // Each task awaits the one inside it, so a single wait of 0.1 must carry through all three
    // within the same frame.
    NoteWhenDone(NoteWhenDone(NoteAfter(this, 0.1, "a"), "b"), "c");
    Wait(0.1);
    const Tween tween = Tween::Scale(box, 2, 5);
    NoteWhenDone(tween, "d");
    tween.Complete();
    // A default Tween has nothing to run and counts as done. No frame passes between here and the
    // check, so "d" and "e" must be written at once.
    NoteWhenDone(Tween(), "e");
    EXPECT_EQ(log, "abcde");

    Signal<int> signal;
    int sum = 0;
    // What the task needs is passed as parameters, not captured: the lambda object is gone after
    // this statement, while the coroutine is still waiting.
    const Task task = [](Owner, Signal<int>& source, int& total) -> Task {
        total += co_await source;
        total += co_await source;
        co_await WaitUntil([&total] { return total == 0; });
    }(this, signal, sum);
    // The task must be waiting again by the time 2 is sent, or it would miss it. It takes 1 and 2
    // and then waits for something else, so 4 is not added and the sum is 3.
    for (const int value : {1, 2, 4}) signal.Emit(value);
    EXPECT_EQ(std::exchange(sum, 0), 3);
    EXPECT_TRUE(task.IsRunning());
    Frame();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(MotionTest, ATaskIsDroppedAndFreedWhenWhatItAwaitsIsCancelledOrFails) {
    const auto held = std::make_shared<int>();
    // Each task awaits something that won't finish: a task whose owner is destroyed, a tween whose
    // target is destroyed, and a task that throws. All three must let go of held. Only the
    // exception is logged as a fault; the two cancellations are not.
    NoteWhenDone(NoteAfter(box, 1, "child"), "parent", held);
    NoteWhenDone(Tween::Scale(box, 2, 1), "tween", held);
    const auto failing = [](Owner) -> Task {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    NoteWhenDone(failing(this), "failed", held);
    box.Destroy();
    Wait(2);
    EXPECT_EQ(log, "");
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Logger::TakeFaults().size(), 1u);
}

TEST_F(MotionTest, AnOwnerMayBeDestroyedInsideItsOwnWork) {
    auto owner = std::make_unique<Lifetime>();
    // The first callback destroys the owner of the sequence that is running it. Neither the next
    // step nor the completion may follow.
    Sequence(*owner).AppendCallback([&] { owner.reset(); }).AppendCallback(Note("step")).OnComplete(Note("end"));
    Frame();

    owner = std::make_unique<Lifetime>();
    Sequence(*owner).Append(Tween::Scale(box, 2, 1).OnComplete(Note("orphaned step")));
    owner.reset();
    // The inner tween went into the sequence and must have ended with it, so completing everything
    // on box finds nothing to call.
    Tween::CompleteAll(box);

    owner = std::make_unique<Lifetime>();
    // The first handler destroys the owner, so the second handler of the same tween must not run.
    // Nor may the timer, which was due in the same frame.
    Tween::Scale(box, 2, 0).OwnedBy(*owner).OnComplete([&] { owner.reset(); }).OnComplete(Note("second"));
    After(*owner, 0, Note("timer"));
    Frame();

    owner = std::make_unique<Lifetime>();
    // The task resets its own owner through the reference. Its frame must last until the next
    // co_await, where the task ends, so after() is not reached.
    [](Owner, std::unique_ptr<Lifetime>& self, Action after) -> Task {
        co_await NextFrame();
        self.reset();
        co_await Task();
        after();
    }(*owner, owner, Note("task"));
    Wait(1);
    EXPECT_EQ(log, "");
}

TEST_F(MotionTest, ReturningToAPoolEndsOldWorkButNotNew) {
    SceneObject& child = SceneObject::Create("Child", &box);
    Tween::Fade(&child.AddComponent<CanvasGroup>(), 0, 1).OnComplete(Note("fade"));
    NoteAfter(child, 0.5, "task");
    Every(box, 0.1, Note("timer"));
    // The running work hangs on a component of the child, on the child and on box itself, and all
    // of it must end. The tween started afterwards on the same child has to run to its end.
    box.EndWorkInTree();
    Tween::MoveLocalX(Ref(child), 5, 0.5).OnComplete(Note("new"));
    Wait(2);
    EXPECT_EQ(log, "new");
    EXPECT_EQ(child.GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(MotionTest, ASequenceKeepsItsOrderPlayedOrCompletedEvenFromWithin) {
    // Whether time passes, the sequence is completed from outside, or it completes itself from a
    // callback at 0.5, the steps must come in the order of their times. That callback stands
    // before "b", so completing must not skip or repeat what is still to come.
    for (const std::string_view way : {"played", "completed", "from within"}) {
        log.clear();
        box.SetScale(1);
        const Sequence sequence(this);
        sequence.Append(Tween::Scale(box, 2, 1).OnComplete(Note("d")))
            .Join(Tween::Rotate(box, 90, 0.2).OnComplete(Note("a")))
            .InsertCallback(0.5, [&] { way == "from within" ? sequence.Complete() : void(); })
            .InsertCallback(0.5, Note("b"))
            .Insert(0.6, Tween::MoveLocalX(box, 1, 0.1).OnStart(Note("c")))
            .Append(Tween::Scale(box, 3, 1).Relative())
            .AppendCallback(Note("e"))
            .OnComplete(Note("f"));
        way == "completed" ? Tween::CompleteAll(this) : Wait(2);
        EXPECT_EQ(log, "abcdef") << way;
        // The second scaling is relative, so it adds 3 to the 2 reached by the first.
        EXPECT_EQ(box.Scale(), Vec2(5)) << way;
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(MotionTest, ASequenceOutlivesALostTargetAndAFailedCallback) {
    Sequence(this)
        .Append(Tween::Scale(box, 2, 0.5).OnComplete(Note("lost")))
        .AppendCallback([] { throw std::runtime_error("broken"); })
        .AppendCallback(Note("end"));
    // The target is lost before the first step ends, so "lost" is not written. The sequence still
    // goes on, past the callback that throws, to its last step.
    box.Destroy();
    Wait(0.5);
    EXPECT_EQ(log, "end");
    EXPECT_EQ(Logger::TakeFaults().size(), 1u);
}

TEST_F(MotionTest, CallbacksMayKillCompleteAndStartTweens) {
    Tween handle = Tween::Scale(box, 2, 1).Id("Toast").OnComplete([&] {
        log += "a";
        // This ends the rotation before CompleteAll gets to it, so "killed" is not written. The
        // Value tween belongs to the fixture, not to box, and still completes.
        Tween::KillAll(box);
        handle = Tween::Scale(box, 3, 0.1).Id("Toast").OnComplete(Note("c"));
    });
    Tween::Rotate(box, 90, 1).Id("Toast").OnComplete(Note("killed"));
    Tween::Value(this, 0, 1, 1, [](float) {}).Id("Toast").OnComplete(Note("b"));
    // The tween started inside the callback has the same id but must not be completed by the call
    // already under way, so "c" is still missing here.
    Tween::CompleteAll("Toast");
    EXPECT_EQ(log, "ab");
    handle.Kill(/*complete=*/true);
    EXPECT_EQ(log, "abc");
}

TEST_F(MotionTest, LoopsRepeatTheirStepsAndRewindToTheFirstStartValue) {
    const Tween pulse = Sequence(this)
                            .AppendCallback(Note("."))
                            .Append(Tween::Scale(box, 2, 0.1).From(0.5f).Ease(Ease::Linear).Yoyo())
                            .Append(Tween::Scale(box, 4, 0.1).From(3))
                            .Forever();
    // The first start value applies as soon as the sequence is built, and the later From(3)
    // doesn't override it.
    EXPECT_EQ(box.Scale().x, 0.5f);
    // One round takes 0.1 up, 0.1 back and 0.1 for the second scaling. After 0.75 the third round
    // is 0.15 in, halfway back from 2 to 0.5, which is 1.25.
    Wait(0.75);
    EXPECT_EQ(log, "...");
    EXPECT_NEAR(box.Scale().x, 1.25f, 1e-3);
    pulse.Rewind();
    // Rewinding also stops the sequence, so a second later nothing has moved.
    Wait(1);
    EXPECT_EQ(box.Scale().x, 0.5f);
    pulse.Restart();
    Wait(0.1);
    EXPECT_NEAR(box.Scale().x, 2, 1e-3);
}

TEST_F(MotionTest, AdditiveTweensAndShakesLeaveOtherMovesIntact) {
    // Four trips end where they began, so of the two additive moves only the 7 remains.
    Tween::MoveAnchoredY(box, 30, 0.1).Additive().Yoyo(4);
    Tween::MoveAnchoredY(box, 7, 0.25).Additive();
    Tween::Shake(box, {10, 0}, 0.35);
    Wait(0.05);
    EXPECT_GT(box.AnchoredPosition().x, 9);
    Tween::Shake(box, {10, 0}, 0.35);
    // This move sets x outright while both shakes are still running. They must add their offset on
    // top and take it off again, or x would not end at exactly 100.
    Tween::MoveAnchoredX(box, 100, 0.15);
    Wait(1);
    EXPECT_EQ(box.AnchoredPosition().x, 100);
    EXPECT_NEAR(box.AnchoredPosition().y, 7, 1e-3);
}

TEST_F(MotionTest, PathsMoveByLengthAndCountersLandExactly) {
    Tween::PathLocal(box, {{0, 0}, {30, 0}, {30, 10}}, 1).Ease(Ease::Linear);
    int shown = 0;
    // Near two billion, neighbouring float values are 128 apart, so the last number can't come out
    // right if it passes through a float.
    Tween::Count(this, 5, 2'000'000'001, 1, [&](int number) { shown = number; });
    Wait(0.5);
    // The path is 30 + 10 = 40 long, so half the time leads 20 along the first leg, not to the
    // corner between the two legs.
    EXPECT_NEAR(box.LocalPosition().x, 20, 1e-3);
    Wait(0.5);
    EXPECT_EQ(box.LocalPosition(), Vec2(30, 10));
    EXPECT_EQ(shown, 2'000'000'001);
}

TEST(EaseTest, NamesLeadToTheirCurves) {
    // The values follow from the curves at 0.25: OutQuad is 1 - 0.75 * 0.75 = 0.4375, InOutCubic
    // is 4 * 0.25^3 = 0.0625, and Smooth is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
    const std::pair<std::string_view, float> atAQuarter[] = {
        {"OutQuad", 0.4375f},   {"InOutCubic", 0.0625f}, {"InQuart", 0.0039f}, {"OutBack", 0.8174f},
        {"OutBounce", 0.4727f}, {"OutElastic", 0.9116f}, {"Smooth", 0.15625f}, {"Step", 0}};
    for (const auto& [name, expected] : atAQuarter) {
        Ease ease{};
        ASSERT_TRUE(ParseValue(name, ease));
        EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-4) << name;
    }
}

}  // namespace
}  // namespace lantern
