#include "app/Wiring.h"
#include "board/flow/GameHud.h"
#include "board/flow/LevelHooks.h"
#include "board/flow/LevelScreens.h"
#include "events/rewards/PanelPopComplete.h"
#include "events/tasks/TaskManager.h"

namespace lantern {
namespace {

class CompletePopUp final : public CompleteScreen {
public:
    void PushComplete(GameHud& hud, ComboGrade grade, Action onNext) override {
        hud.Controller()->PushPanel<PanelPopComplete>(UILevel::PopUI, /*animation=*/false,
                                                      {.grade = grade, .OnNextClickCallback = std::move(onNext)});
    }
};

}  // namespace

void WireTasksAndRewards() {
    Seam<CompleteScreen>::Plug<CompletePopUp>();
    LevelHooks::Instance().LevelLeft.Add(Owner::Run(), [] { TaskManager::Instance().ClearTaskIndex(); });
}

}  // namespace lantern
