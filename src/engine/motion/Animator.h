#pragma once

#include <optional>

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Playback.h"
#include "engine/motion/StateMachine.h"

namespace lantern {

/// Plays clips by state machines, one for each layer, steered by parameters.
///
/// Leaving a state returns what its clip drove to the values from before. Disabling leaves every state and resets the
/// parameters, so a pooled object comes back clean. An unknown parameter or state is a fault.
class Animator : public ClipPlayer {
public:
    /// Transitions follow in the next frame, or at `Evaluate`.
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    /// A state is named as "Base Layer.Idle", or as "Idle" for the first layer that has it.
    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    /// Enters a state from its start, and shows its first pose at once.
    void Play(std::string_view state);
    /// Takes the transitions that are due now.
    void Evaluate();

    void Load(const XmlElement& data) override;
    void CheckLayout() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(double seconds) override;

private:
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        int initial = 0;
        int value = 0;
    };

    struct Layer {
        std::shared_ptr<const StateMachine> machine;
        Playback playback;
        std::optional<std::size_t> state;
    };

    std::optional<std::size_t> IndexOf(std::string_view parameter) const;
    std::optional<std::size_t> Expect(std::string_view parameter) const;
    void Enter(Layer& layer, std::size_t state, double blend);
    bool IsDue(const Layer& layer, const StateMachine::Transition& transition) const;
    void TakeTransition(Layer& layer);

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

}  // namespace lantern
