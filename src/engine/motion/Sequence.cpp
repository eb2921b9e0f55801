#include <algorithm>
#include <stdexcept>

#include "engine/motion/ValueJob.h"

namespace lantern {

/// Moves its steps along one time line.
class SequenceJob final : public TweenJob {
public:
    explicit SequenceJob(Owner owner) : TweenJob(std::move(owner), 0) {}

    /// Where a joined step starts.
    double lastAppendedAt = 0;

    /// Returns where the new stretch begins.
    double Extend(double seconds) {
        lastAppendedAt = _seconds;
        _seconds += std::max(seconds, 0.0);
        return lastAppendedAt;
    }

    void Add(double at, const std::shared_ptr<TweenJob>& job) {
        if (!job) return;
        if (job->loops == kEndless || job->sequence || job.get() == this) {
            throw std::logic_error("a sequence cannot take a tween that is endless or already in a sequence");
        }
        job->sequence = this;
        if (!Alive()) return job->End();
        HideLaterStartValue(*job);
        const Step step{at, at + job->TotalSeconds(), job};
        _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::start), step);
        _seconds = std::max(_seconds, step.end);
    }

    void End() override {
        TweenJob::End();
        for (const Step& step : _steps) step.job->End();
    }

private:
    struct Step {
        double start;
        double end;
        std::shared_ptr<TweenJob> job;
    };

    /// Of several steps on one property, only the first may show its start value early.
    void HideLaterStartValue(TweenJob& job) const {
        auto* value = dynamic_cast<ValueJob*>(&job);
        const auto sharesProperty = [value](const Step& step) {
            const auto* earlier = dynamic_cast<const ValueJob*>(step.job.get());
            return earlier && earlier->SharesPropertyWith(*value);
        };
        if (value && std::ranges::any_of(_steps, sharesProperty)) value->HideFrom();
    }

    /// Halts at each start and end on the way, so that a long jump has the same effects, in order, as many short ones.
    void Show(double time) override {
        const std::uint32_t move = CurrentMove();
        for (double halt = _reached; !Interrupted(move);) {
            // Starts by showing again the moment last reached, in case a callback interrupted it halfway.
            if (_halfway || halt >= time) AdvanceSteps(halt, move);
            if (halt >= time) return;
            halt = NextHalt(halt, time);
            _halfway = true;
        }
    }

    double NextHalt(double after, double limit) const {
        for (const Step& step : _steps) {
            for (const double edge : {step.start, step.start + step.job->delay, step.end}) {
                if (edge > after) limit = std::min(limit, edge);
            }
        }
        return limit;
    }

    void AdvanceSteps(double time, std::uint32_t move) {
        _reached = time;
        for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= time + kTimeTolerance; ++i) {
            _steps[i].job->AdvanceTo(std::max(time - _steps[i].start, 0.0));
            if (Interrupted(move)) return;
        }
        _halfway = false;
    }

    void ShowBackwards(double time) override {
        _reached = time;
        _halfway = true;
        for (std::size_t i = _steps.size(); i-- > 0;) _steps[i].job->ReturnTo(time - _steps[i].start);
    }

    void Release() override {
        TweenJob::Release();
        _steps.clear();
    }

    /// By start time; steps that start together stay in the order they were added.
    std::vector<Step> _steps;
    double _reached = 0;
    /// Whether some steps have yet to be brought to `_reached`.
    bool _halfway = true;
};

namespace {

/// A step that takes no time and shows nothing.
class MomentJob final : public TweenJob {
public:
    MomentJob() : TweenJob(Owner::Run(), 0) {}

private:
    void Show(double /*time*/) override {}
};

}  // namespace

Sequence::Sequence(Owner owner) : Tween(std::make_shared<SequenceJob>(std::move(owner))) {}

SequenceJob& Sequence::Steps() const {
    auto* steps = dynamic_cast<SequenceJob*>(_job.get());
    if (!steps) throw std::logic_error("a sequence needs an owner before it takes steps");
    return *steps;
}

Tween Sequence::Moment(Action action) {
    return Tween(std::make_shared<MomentJob>()).OnComplete(std::move(action));
}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(Steps().Extend(0), tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(Steps().lastAppendedAt, tween);
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
    Steps().Add(std::max(at, 0.0), tween._job);
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    Steps().Extend(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    return Append(Moment(std::move(action)));
}

Sequence Sequence::InsertCallback(double at, Action action) const {
    return Insert(at, Moment(std::move(action)));
}

}  // namespace lantern
