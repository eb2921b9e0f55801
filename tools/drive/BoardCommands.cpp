/*
 * Adds the board to the state that the driver reports: score, combo, each tile and the praise for
 * a combo. It only reads from the game and offers no command. Without a controller there is no
 * board, and none of these entries appear. One hit test and one view of the screen are made for
 * each report and shared by all its tiles.
 */
#include <glm/geometric.hpp>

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
#include "engine/text/Text.h"

namespace lantern {

namespace {

Json Describe(const CellTile& tile, const HitTest& hitTest, const OnScreen& onScreen) {
    const TilePos pos = tile.GetTilePos();
    // Stands in for "at" when no point of the tile would press it, so "at" alone does not prove
    // that the tile can be reached.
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

/// Window pixels to a unit of `object`'s own space, upwards.
float PixelsPerUnit(const SceneObject& object) {
    // Measuring on the screen takes in the scale of the object and of all its parents. If the
    // origin lands on (100, 200) and one unit up on (100, 203), the answer is 3.
    const Scene& scene = Scene::Instance();
    return glm::distance(scene.WorldToScreen(object.LocalToWorld({0, 0})),
                         scene.WorldToScreen(object.LocalToWorld({0, 1})));
}

/// What the praise of the combo's tier draws, while some of it shows. One tier's effect is out at a time. Its word's
/// size is the one it springs to, whatever its spring's scale is now.
void ReportPraise(const OnScreen& onScreen, Json& state) {
    const GameHud* hud = GameManager::FindHud();
    if (!hud) return;
    for (SceneObject* effect : hud->RTComboEfxRoot->Children()) {
        SceneObject* praise = effect->ActiveInHierarchy() ? effect->Find("Praise") : nullptr;
        const auto shown = praise && praise->ActiveInHierarchy() ? onScreen.Visible(*praise) : std::nullopt;
        // Without a visible praise the entries are left out altogether, and a reader can take
        // their absence as the sign.
        if (!shown) continue;
        state["praise"] = RectToJson(shown);
        SceneObject* wordObject = praise->Find("Word");
        auto* word = wordObject ? wordObject->GetComponent<Text>() : nullptr;
        // The rectangle is reported even when there is no word to measure.
        if (!word) continue;
        const TextLayout& layout = word->Layout();
        state["praiseLines"] = layout.lines.size();
        // Measured on the praise and not on the word, whose own scale the spring is changing. A
        // font size of 40 at 1.5 pixels a unit gives 60.
        state["praiseSize"] = static_cast<float>(layout.fontSize) * PixelsPerUnit(*praise);
    }
}

void ReportBoard(Json& state) {
    const GameController* board = GameManager::Instance().Controller();
    if (!board) return;
    state["score"] = ComboManager::Instance().GetTotalScore();
    state["combo"] = ComboManager::Instance().Combo();
    const HitTest hitTest;
    const OnScreen onScreen;
    // The list comes into being with its first tile, so a cleared board has no "tiles" entry at
    // all.
    for (const auto& [pos, tile] : board->Tiles()) state["tiles"].push_back(Describe(*tile, hitTest, onScreen));
    ReportPraise(onScreen, state);
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.AddToState(ReportBoard);
}

}  // namespace lantern
