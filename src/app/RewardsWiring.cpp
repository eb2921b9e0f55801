/*
 * Supplies the pop-up that follows a win and the one that presents a prop, both through seams, and
 * clears the task index whenever a level is left. When GameManager finds no CompleteScreen plugged
 * in, it goes straight to the next level, so the pop-up's callback is what keeps play moving once
 * it is.
 */
#include "app/Wiring.h"
#include "board/flow/GameHud.h"
#include "board/flow/LevelHooks.h"
#include "board/flow/LevelScreens.h"
#include "board/items/RewardSeams.h"
#include "events/rewards/PanelPopComplete.h"
#include "events/rewards/PanelPopGetProp.h"
#include "events/tasks/TaskManager.h"

namespace lantern {
namespace {

class CompletePopUp final : public CompleteScreen {
public:
    // GameManager wraps onNext beforehand, so a click that comes after the deal is over does
    // nothing.
    void PushComplete(GameHud& hud, ComboGrade grade, Action onNext) override {
        hud.Controller()->PushPanel<PanelPopComplete>(UILevel::PopUI, /*animation=*/false,
                                                      {.grade = grade, .OnNextClickCallback = std::move(onNext)});
    }
};

class GetPropPopUp final : public GetPropScreen {
public:
    // No HUD is handed in, so it opens on the top controller, and the caller decides on the
    // animation.
    void PushGetProp(GEnum::Prop prop, int number, bool animation, PoppedAction onPopped) override {
        UIController::TopController().PushPanel<PanelPopGetProp>(UILevel::PopUI, animation,
                                                                 {.Prop = prop, .Number = number}, std::move(onPopped));
    }
};

}  // namespace

void WireTasksAndRewards() {
    Seam<CompleteScreen>::Plug<CompletePopUp>();
    Seam<GetPropScreen>::Plug<GetPropPopUp>();
    LevelHooks::Instance().LevelLeft.Add(Owner::Run(), [] { TaskManager::Instance().ClearTaskIndex(); });
}

}  // namespace lantern
