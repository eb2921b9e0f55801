/*
 * Runs a state machine and a Playback for each layer over one shared set of parameters. A tick
 * advances the playbacks and then takes at most one due transition in each layer, which goes
 * through Enter to start the next clip. A changed parameter calls KeepTicking, so that its
 * conditions are looked at even when no clip is busy. OnEnable enters the first states, and
 * OnDisable undoes both states and parameters.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/motion/Clip.h"
#include "engine/resources/XmlElement.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Animator);

std::optional<std::size_t> Animator::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::name);
    if (found == _parameters.end()) return std::nullopt;
    return static_cast<std::size_t>(found - _parameters.begin());
}

// Reports a fault for an unknown name, where IndexOf leaves that to its caller.
std::optional<std::size_t> Animator::Expect(std::string_view parameter) const {
    const auto index = IndexOf(parameter);
    if (!index) Logger::Fault(fmt::format("{} has no parameter \"{}\"", Object().Path(), parameter));
    return index;
}

void Animator::SetInteger(std::string_view name, int value) {
    const auto index = Expect(name);
    // Setting the value it already has wakes nothing.
    if (index && std::exchange(_parameters[*index].value, value) != value) KeepTicking();
}

int Animator::GetInteger(std::string_view name) const {
    const auto index = Expect(name);
    return index ? _parameters[*index].value : 0;
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(_layers, [state](const Layer& layer) { return layer.machine->Find(state).has_value(); });
}

bool Animator::IsInState(std::string_view state) const {
    // Find gives nothing for an unknown name, which would equal the empty state of a disabled
    // layer if that were not checked first.
    return std::ranges::any_of(
        _layers, [state](const Layer& layer) { return layer.state && layer.state == layer.machine->Find(state); });
}

void Animator::Play(std::string_view state) {
    for (Layer& layer : _layers) {
        if (const auto index = layer.machine->Find(state)) return Enter(layer, *index, 0);
    }
    Logger::Fault(fmt::format("{} has no state \"{}\"", Object().Path(), state));
}

void Animator::Enter(Layer& layer, std::size_t state, double blend) {
    const StateMachine::State& entered = layer.machine->states[state];
    // A state without a clip name plays the clip named like itself, and may have none; then Start
    // gets null.
    const Clip* clip = FindClip(entered.clip.value_or(entered.name));
    layer.state = state;
    KeepTicking();
    layer.playback.Start(clip, {.loop = clip && clip->loop, .restore = true, .blend = blend});
}

bool Animator::IsDue(const Layer& layer, const StateMachine::Transition& transition) const {
    if (!layer.state || !transition.Leaves(*layer.state)) return false;
    if (transition.waitsForEnd && !layer.playback.HasEnded()) return false;
    return std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
        // A condition holds when the comparison comes out as its equal flag says: for a value of 2
        // against 3 the comparison is false, so it holds if the flag is false.
        return (GetInteger(condition.parameter) == condition.value) == condition.equal;
    });
}

void Animator::TakeTransition(Layer& layer) {
    for (const StateMachine::Transition& transition : layer.machine->transitions) {
        if (!IsDue(layer, transition)) continue;
        // Taking a transition uses up its triggers, so layers later in the same pass see them as
        // 0.
        for (const StateMachine::Condition& condition : transition.conditions) {
            const auto index = IndexOf(condition.parameter);
            if (index && _parameters[*index].isTrigger) _parameters[*index].value = 0;
        }
        return Enter(layer, transition.to, transition.blend);
    }
}

void Animator::Evaluate() {
    for (Layer& layer : _layers) TakeTransition(layer);
}

bool Animator::Advance(double seconds) {
    // Advanced first, so that a transition that waits for the end of a clip can be taken in the
    // tick that ends it.
    for (Layer& layer : _layers) layer.playback.Advance(seconds);
    Evaluate();
    return std::ranges::any_of(_layers, [](const Layer& layer) { return layer.playback.IsBusy(); });
}

void Animator::OnEnable() {
    KeepTicking();
    for (Layer& layer : _layers) {
        // Play may have chosen a state while the object was disabled; it stays.
        if (!layer.state) Enter(layer, 0, 0);
    }
}

void Animator::OnDisable() {
    for (Parameter& parameter : _parameters) parameter.value = parameter.initial;
    for (Layer& layer : _layers) {
        layer.state.reset();
        // Starting no clip puts back what the last one drove, which a doomed object does not need.
        if (!Object().IsDoomed()) layer.playback.Start(nullptr, {.restore = true});
    }
}

void Animator::Load(const XmlElement& data) {
    if (data.tag == "layer") {
        _layers.push_back({data.ParsedOnce<StateMachine>(StateMachine::Parse), Playback(*this), {}});
    } else if (data.tag == "bool" || data.tag == "int" || data.tag == "trigger") {
        data.AllowOnly({"name", "value"});
        const int value = data.tag == "int" ? data.Get("value", 0) : static_cast<int>(data.Get("value", false));
        _parameters.push_back({data.Require<std::string>("name"), data.tag == "trigger", value, value});
    } else {
        ClipPlayer::Load(data);
    }
}

void Animator::CheckLayout() const {
    ClipPlayer::CheckLayout();
    for (const Layer& layer : _layers) {
        for (const StateMachine::State& state : layer.machine->states) {
            // Only a clip named outright must exist; a state's own name may match none.
            if (state.clip) RequireClip(*state.clip);
        }
        for (const StateMachine::Transition& transition : layer.machine->transitions) {
            for (const StateMachine::Condition& condition : transition.conditions) {
                if (IndexOf(condition.parameter)) continue;
                throw std::runtime_error(
                    fmt::format("{}: there is no parameter \"{}\"", transition.where, condition.parameter));
            }
        }
    }
}

}  // namespace lantern
