/*
 * Lends the level flow its concrete panels through two adapters plugged into seams, so that the
 * code behind LevelScreens and RateScreen never has to name a panel class. WireLevelScreens does
 * the plugging; GameManager later fetches an adapter with Seam::Get and copes with finding none.
 * The callbacks it hands over travel on inside each panel's data.
 */
#include "app/Wiring.h"
#include "board/flow/LevelScreens.h"
#include "screens/home/PanelHome.h"
#include "screens/hud/PanelGame.h"
#include "screens/loss/PanelPopNoMoreMove.h"
#include "screens/loss/PanelPopProp.h"
#include "screens/rating/PanelPopRate.h"

namespace lantern {

namespace {

class GameScreens final : public LevelScreens {
public:
    // Hands the panel back as its GameHud base, which is all that a board knows of the screen.
    GameHud* PushGame(std::shared_ptr<LevelData> levelData) override {
        return UIController::TopController()
            .PushPanel<PanelGame>(UILevel::Panel, /*animation=*/false, {.LevelData = std::move(levelData)})
            .Get();
    }

    void PushHome(BackHomeWay way, bool checkPop, Action onOpened) override {
        UIController::TopController().PushPanel<PanelHome>(
            UILevel::PopUI, /*animation=*/false,
            {.Way = way, .CheckPop = checkPop, .OnOpenCallback = std::move(onOpened)});
    }

    // Opened on the controller of the HUD in play, not on the top one; the loss offer does the
    // same.
    void PushNoMoreMove(GameHud& hud, Action onCloseComplete) override {
        hud.Controller()->PushPanel<PanelPopNoMoreMove>(UILevel::PopUI, /*animation=*/false,
                                                        {.OnCloseComplete = std::move(onCloseComplete)});
    }

    // The answer has three values: GameManager takes an empty one as no choice, false as a restart
    // and true as a shuffle.
    void PushLossOffer(GameHud& hud, std::function<void(std::optional<bool>)> onAnswer) override {
        hud.Controller()->PushPanel<PanelPopProp>({.Type = PanelPopProp::Type::NoMoveMove},
                                                  {&hud, std::move(onAnswer)});
    }
};

class RatePopUp final : public RateScreen {
public:
    void PushRate(Action onFinished) override {
        UIController::TopController().PushPanel<PanelPopRate>({.FinishCallBack = std::move(onFinished)});
    }
};

}  // namespace

void WireLevelScreens() {
    Seam<LevelScreens>::Plug<GameScreens>();
    Seam<RateScreen>::Plug<RatePopUp>();
}

}  // namespace lantern
