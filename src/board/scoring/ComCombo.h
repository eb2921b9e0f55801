#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Part.h"
#include "engine/text/Text.h"

namespace lantern {

/// The values of the combo widget's parameter "State".
enum class ComboWidgetState { Hidden, Starting, Shown, Ending, Updating };

/// The HUD's combo widget: a count that stays up while a combo lasts. In play it stays hidden, and its object is only
/// the place where `ComboManager` shows the count of each match.
class ComCombo : public Component {
public:
    Part<Text> TxtComboCount{this, "TxtComboCount"};
    Part<Animator> AniCombo{this, "AniCombo"};
    Part<SceneObject> GoEfxStart{this, "GoEfxStart"};
    Part<SceneObject> GoEfxEnd{this, "GoEfxEnd"};

    void Init();
    /// A combo begins with its second match.
    void ShowCombo(int combo);
    void HideCombo();
    void UpdateValue(int combo);

private:
    void HideEffects();
};

/// Moves the combo widget's state on when one of its clips has ended.
class ComboAniEvent : public Component {
public:
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

}  // namespace lantern
