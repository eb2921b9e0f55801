/*
 * Keeps a component's clips, checks them against its object, passes on their events and drives the
 * derived class's `Advance` once a frame while there is work. `KeepTicking` puts a job on the
 * scheduler, and the job ends itself once `Advance` needs no more frames or the component is
 * inactive. `_ticking` and `_wantsTick` tie the two together, so that a player has at most one job
 * at a time.
 */
#include "engine/motion/ClipPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/Clock.h"
#include "engine/motion/Channel.h"
#include "engine/motion/Scheduler.h"
#include "engine/resources/XmlElement.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

class ClipPlayer::Ticker final : public Job {
public:
    explicit Ticker(ClipPlayer& player) : Job(player.UntilDestroyed()), _player(player) {}

private:
    void Tick() override {
        // Cleared before `Advance`, so that a handler which starts a clip during it can ask for
        // more frames. Clearing it afterwards would lose that request.
        _player._wantsTick = false;
        bool busy = false;
        if (_player.IsActiveAndEnabled()) {
            // A negative speed counts as 0; time never runs backwards here.
            Guarded([&] { busy = _player.Advance(Clock::DeltaTime() * std::max(_player.speed, 0.0f)); });
        }
        _player._ticking = busy || _player._wantsTick;
        if (!_player._ticking) End();
    }

    ClipPlayer& _player;
};

ClipPlayer::ClipPlayer() : _channels(std::make_unique<Channels>()) {}

// Defined here, where `Channels` is a complete type, as the `unique_ptr` to it needs for deletion.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::KeepTicking() {
    // Set even when a job is running, because that job reads it at the end of its tick to decide
    // whether to go on.
    _wantsTick = true;
    if (_ticking || !IsActiveAndEnabled()) return;
    _ticking = true;
    Scheduler::Instance().Add(Scheduler::Phase::Clips, std::make_shared<Ticker>(*this));
}

ListenerId ClipPlayer::OnEvent(Owner owner, std::string name, Action action) {
    return EventRaised.Add(std::move(owner), [name = std::move(name), action = std::move(action)](
                                                 std::string_view raised, std::string_view /*argument*/) {
        if (raised == name) action();
    });
}

void ClipPlayer::Raise(std::string_view name, std::string_view argument) {
    Guarded([&] { Object().SendMessage(name, argument); });
    EventRaised.Emit(name, argument);
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    // The pointer is borrowed: it lasts only as long as the clip is held, and `Load` drops this
    // player's hold on a clip that it replaces.
    return found == _clips.end() ? nullptr : found->get();
}

// Still returns null after the report, so callers have to handle that.
const Clip* ClipPlayer::ExpectClip(std::string_view name) const {
    const Clip* clip = FindClip(name);
    if (!clip) Logger::Fault(fmt::format("{} has no clip \"{}\"", Object().Path(), name));
    return clip;
}

bool ClipPlayer::HasEvent(std::string_view name) const {
    return std::ranges::any_of(_clips, [name](const auto& clip) {
        return std::ranges::find(clip->events, name, &Clip::Event::name) != clip->events.end();
    });
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const Clip* clip = FindClip(name);
    // Measured on the object as it is now, so with a staggered track the result can change when
    // children come or go.
    return clip ? static_cast<float>(clip->LengthOn(Object())) : 0;
}

void ClipPlayer::RequireClip(std::string_view name, std::initializer_list<std::string_view> events) const {
    const Clip* clip = FindClip(name);
    if (!clip) throw std::runtime_error(fmt::format("{} has no clip \"{}\"", Object().Name(), name));
    for (const std::string_view event : events) {
        if (std::ranges::find(clip->events, event, &Clip::Event::name) != clip->events.end()) continue;
        throw std::runtime_error(fmt::format("the clip \"{}\" lacks the event \"{}\"", name, event));
    }
}

void ClipPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("speed", speed);
}

void ClipPlayer::Load(const XmlElement& data) {
    if (data.tag != "clip") return Component::Load(data);
    const auto clip = data.ParsedOnce<Clip>(Clip::Parse);
    // A clip of the same name is replaced in its place and a new one goes to the end, so restyling
    // a clip does not change which one `FirstClip` returns.
    const auto earlier = std::ranges::find(_clips, clip->name, &Clip::name);
    (earlier == _clips.end() ? _clips.emplace_back() : *earlier) = clip;
}

void ClipPlayer::CheckLayout() const {
    for (const auto& clip : _clips) {
        for (const ClipTrack& track : clip->tracks) {
            SceneObject* target = track.TargetBelow(Object());
            if (!target) throw std::runtime_error(fmt::format("{}: there is no \"{}\"", track.where, track.target));
            // A staggered track plays on the children, so they are checked instead of the target.
            // With no children there is nothing to check.
            for (SceneObject* object : track.stagger ? target->Children() : std::vector{target}) {
                Channel::Check(track, *object);
            }
        }
    }
}

}  // namespace lantern
