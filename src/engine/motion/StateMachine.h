#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lantern {

struct XmlElement;

/// A parsed <layer> of an `Animator`: its states, the first being the default, and the transitions between them.
struct StateMachine {
    struct State {
        std::string name;
        /// None for the clip of the state's own name, if there is one.
        std::optional<std::string> clip;
    };

    struct Condition {
        std::string parameter;
        int value = 0;
        bool equal = false;
    };

    struct Transition {
        std::string where;
        /// Empty for every state but `to`.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        float blend = 0;

        bool Leaves(std::size_t state) const;
    };

    std::string name;
    std::vector<State> states;
    std::vector<Transition> transitions;

    /// Throws with the file and line of a mistake.
    static StateMachine Parse(const XmlElement& element);
    /// By "State" or "Layer.State".
    std::optional<std::size_t> Find(std::string_view state) const;
};

}  // namespace lantern
