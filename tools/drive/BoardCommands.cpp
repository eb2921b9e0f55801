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

void ReportBoard(Json& state) {
    const GameController* board = GameManager::Instance().Controller();
    if (!board) return;
    state["score"] = ComboManager::Instance().GetTotalScore();
    state["combo"] = ComboManager::Instance().Combo();
    const HitTest hitTest;
    const OnScreen onScreen;
    for (const auto& [pos, tile] : board->Tiles()) state["tiles"].push_back(Describe(*tile, hitTest, onScreen));
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.AddToState(ReportBoard);
}

}  // namespace lantern
