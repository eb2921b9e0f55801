/*
 * Turns a layer element into states and the transitions between them, which refer to states by
 * index. All states are read before the first transition, so a transition may name a state written
 * after it. Mistakes are reported through the element in which they occur.
 */
#include "engine/motion/StateMachine.h"

#include <algorithm>

#include "engine/resources/Names.h"
#include "engine/resources/XmlElement.h"

namespace lantern {
namespace {

/// Reads "Name", "!Name", "Name=2" or "Name!=2".
StateMachine::Condition ParseCondition(std::string_view word, const XmlElement& element) {
    // A bare name is stored as "not equal to 0" and a negated one as "equal to 0", so flags and
    // numbers share one form.
    if (word.starts_with('!')) return {std::string(word.substr(1)), 0, true};
    const std::size_t sign = word.find('=');
    if (sign == word.npos) return {std::string(word), 0, false};
    int value = 0;
    // Refusing a sign at position 0 rejects "=2" and keeps `sign - 1` below from wrapping around.
    if (sign == 0 || !ParseValue(word.substr(sign + 1), value)) element.FailValue("when");
    // In "Lives!=2" the sign is at 6 with '!' before it, so `equal` is false and the name is the
    // first 5 characters.
    const bool equal = word[sign - 1] != '!';
    return {std::string(word.substr(0, equal ? sign : sign - 1)), value, equal};
}

StateMachine::Transition ParseTransition(const XmlElement& element, const StateMachine& machine) {
    element.AllowOnly({"from", "to", "when", "blend"});
    const auto stateOf = [&](std::string_view name, std::string_view attribute) {
        const auto state = machine.Find(name);
        if (!state) element.FailValue(attribute);
        // Relies on `FailValue` throwing, since an unknown name leaves nothing to dereference.
        return *state;
    };
    StateMachine::Transition transition;
    transition.where = element.where;
    transition.to = stateOf(element.Require<std::string>("to"), "to");
    transition.blend = element.Get("blend", 0.0f);
    const auto from = element.Get<std::string>("from", {});
    for (const std::string_view name : SplitWords(from)) transition.from.push_back(stateOf(name, "from"));
    const auto when = element.Require<std::string>("when");
    for (const std::string_view word : SplitWords(when)) {
        // Only the bare word is special: "end=1" still tests a parameter called "end".
        if (word == "end") {
            transition.waitsForEnd = true;
        } else {
            transition.conditions.push_back(ParseCondition(word, element));
        }
    }
    return transition;
}

}  // namespace

bool StateMachine::Transition::Leaves(std::size_t state) const {
    // Without a list, the target itself is left out, so the transition cannot lead from a state to
    // itself; an explicit list may include the target.
    return from.empty() ? state != to : std::ranges::find(from, state) != from.end();
}

StateMachine StateMachine::Parse(const XmlElement& element) {
    element.AllowOnly({"name"});
    StateMachine machine{element.Get<std::string>("name", "Base Layer"), {}, {}};
    for (const XmlElement& child : element.children) {
        if (child.tag == "transition") continue;
        if (child.tag != "state") child.Fail("a layer holds only <state> and <transition>");
        child.AllowOnly({"name", "clip"});
        machine.states.push_back(
            {child.Require<std::string>("name"), child.Get<std::optional<std::string>>("clip", {})});
    }
    if (machine.states.empty()) element.Fail("a layer needs a state");
    for (const XmlElement& child : element.children) {
        if (child.tag == "transition") machine.transitions.push_back(ParseTransition(child, machine));
    }
    return machine;
}

std::optional<std::size_t> StateMachine::Find(std::string_view state) const {
    // In a layer named "Base Layer", "Base Layer.Run" is looked up as "Run". Without the dot right
    // after the layer's name, the text stays whole.
    if (state.starts_with(name) && state.substr(name.size()).starts_with('.')) state.remove_prefix(name.size() + 1);
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<std::size_t>(found - states.begin());
}

}  // namespace lantern
