#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/OnScreen.h"
#include "drive/Reach.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

Json Describe(const CellTile& tile, const HitTest& hitTest, const OnScreen& onScreen) {
    const TilePos pos = tile.GetTilePos();
    const Vec2 centre = Scene::Instance().WorldToScreen(tile.Object().WorldPosition());
    return {{"pos", {pos.x, pos.y, pos.z}},
            {"face", tile.GetTileValue()},
            {"free", tile.GetClickMaskState()},
            {"enabled", tile.GetEnable()},
            {"selected", tile.GetSelectState()},
            {"down", !tile.ShowsFront()},
            {"at", PointToJson(PointThatPresses(tile.Object(), hitTest).value_or(centre))},
            {"rect", RectToJson(onScreen.Visible(tile.Object()))}};
}

/// What the praise of the combo's tier draws, while one shows. One tier's effect is out at a time.
void ReportPraise(const OnScreen& onScreen, Json& state) {
    const GameHud* hud = GameManager::FindHud();
    if (!hud) return;
    for (SceneObject* effect : hud->RTComboEfxRoot->Children()) {
        const SceneObject* praise = effect->ActiveInHierarchy() ? effect->Find("Praise") : nullptr;
        if (praise && praise->ActiveInHierarchy()) state["praise"] = RectToJson(onScreen.Visible(*praise));
    }
}

void ReportBoard(Json& state) {
    const GameController* board = GameManager::Instance().Controller();
    if (!board) return;
    state["score"] = ComboManager::Instance().GetTotalScore();
    state["combo"] = ComboManager::Instance().Combo();
    const HitTest hitTest;
    const OnScreen onScreen;
    for (const auto& [pos, tile] : board->Tiles()) state["tiles"].push_back(Describe(*tile, hitTest, onScreen));
    ReportPraise(onScreen, state);
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.AddToState(ReportBoard);
}

}  // namespace lantern
