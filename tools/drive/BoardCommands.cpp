#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/scoring/ComboManager.h"
#include "board/tiles/CellTile.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

Json Describe(const CellTile& tile, const HitTest& hitTest) {
    const TilePos pos = tile.GetTilePos();
    const Vec2 centre = Scene::Instance().WorldToScreen(tile.Object().WorldPosition());
    return {{"pos", {pos.x, pos.y, pos.z}},
            {"face", tile.GetTileValue()},
            {"free", tile.GetClickMaskState()},
            {"enabled", tile.GetEnable()},
            {"selected", tile.GetSelectState()},
            {"down", !tile.ShowsFront()},
            {"at", PointToJson(PointThatPresses(tile.Object(), hitTest).value_or(centre))}};
}

void ReportBoard(Json& state) {
    const GameController* board = GameManager::Instance().Controller();
    if (!board) return;
    state["score"] = ComboManager::Instance().GetTotalScore();
    state["combo"] = ComboManager::Instance().Combo();
    const HitTest hitTest;
    for (const auto& [pos, tile] : board->Tiles()) state["tiles"].push_back(Describe(*tile, hitTest));
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.AddToState(ReportBoard);
}

}  // namespace lantern
