/*
 * Drives the combo widget through the animator's integer "State". ShowCombo and HideCombo set the
 * passing states, and ComboAniEvent settles them into Shown or Hidden when a clip reports its end.
 */
#include "board/scoring/ComCombo.h"

namespace lantern {
namespace {

constexpr const char* kState = "State";

void SetState(Animator& animator, ComboWidgetState state) {
    animator.SetInteger(kState, static_cast<int>(state));
}

}  // namespace

LANTERN_COMPONENT(ComCombo);
LANTERN_COMPONENT(ComboAniEvent);

void ComCombo::Init() {
    // Hiding the combo can switch the end effect on, so the effects are hidden after it.
    HideCombo();
    HideEffects();
}

void ComCombo::ShowCombo(int combo) {
    if (combo < 2) return;
    UpdateValue(combo);
    // Only the count of 2 plays the start; longer combos just update.
    if (combo > 2) return SetState(*AniCombo, ComboWidgetState::Updating);
    HideEffects();
    SetState(*AniCombo, ComboWidgetState::Starting);
    GoEfxStart->SetActive(true);
}

void ComCombo::HideCombo() {
    // An ending under way is left alone, or its effect would be switched off and on again.
    if (AniCombo->GetInteger(kState) == static_cast<int>(ComboWidgetState::Ending)) return;
    HideEffects();
    SetState(*AniCombo, ComboWidgetState::Ending);
    GoEfxEnd->SetActive(true);
}

void ComCombo::UpdateValue(int combo) {
    TxtComboCount->SetText("x" + std::to_string(combo));
}

void ComCombo::HideEffects() {
    GoEfxStart->SetActive(false);
    GoEfxEnd->SetActive(false);
}

bool ComboAniEvent::OnMessage(std::string_view name, std::string_view /*argument*/) {
    const bool shown = name == "StartComplete" || name == "UpdateComplete";
    Animator* animator = Object().GetComponent<Animator>();
    if (!animator || (!shown && name != "EndComplete")) return false;
    SetState(*animator, shown ? ComboWidgetState::Shown : ComboWidgetState::Hidden);
    return true;
}

}  // namespace lantern
