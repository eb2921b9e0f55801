/*
 * Answers what a finger could press at this moment and whether the board is ready for play,
 * without changing the game. Buttons are found by trying points on them against the hit test, so
 * one that is covered or off the screen drops out. The results describe the scene as it is now and
 * have to be asked for again after a frame. The tile checks are false when there is no board.
 */
#include "drive/Reach.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/host/Device.h"
#include "engine/scene/Scene.h"
#include "ui/panels/UIKit.h"

namespace lantern {

namespace {

// A button counts only while it is interactable; a text field counts as it is.
bool TakesTaps(const Component& component) {
    const auto* button = dynamic_cast<const Button*>(&component);
    return button ? button->interactable : dynamic_cast<const InputField*>(&component) != nullptr;
}

}  // namespace

std::optional<Vec2> PointThatPresses(const SceneObject& object, const HitTest& hitTest) {
    const Rect screen{Vec2(0), Device::Current().screenSize};
    // From the middle outwards, and last the edges that a tile shows from under the one stacked on it.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.03f}) {
        // Height is the outer loop, so six points along the middle are tried before another
        // height, and 36 at most. On an object 200 wide, x goes 100, 60, 140, 20, 180, 194.
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.97f}) {
            const Vec2 world = object.LocalToWorld(object.LocalRect().At({x, y}));
            // Rounded before the test, so the point returned is the very one that was tried.
            const Vec2 point = glm::round(Scene::Instance().WorldToScreen(world));
            if (screen.Contains(point) && HandlerObject<PressHandler>(hitTest.At(point)) == &object) return point;
        }
    }
    return std::nullopt;
}

std::vector<ReachableButton> ReachableButtons() {
    const HitTest hitTest;
    std::vector<ReachableButton> reachable;
    for (const Component* button : Scene::Instance().Root().GetComponentsInChildren<Component>()) {
        if (!button->IsActiveAndEnabled() || !TakesTaps(*button)) continue;
        if (const auto point = PointThatPresses(button->Object(), hitTest)) {
            reachable.push_back({&button->Object(), *point});
        }
    }
    return reachable;
}

bool AllTilesEnabled() {
    const GameController* board = GameManager::Instance().Controller();
    // A board without tiles passes, since there is none to fail.
    return board && std::ranges::all_of(board->Tiles().Tiles(), [](const auto& tile) { return tile->GetEnable(); });
}

bool AllTilesAtRest() {
    const GameController* board = GameManager::Instance().Controller();
    if (!board || board->IsDragging() || board->GetMoveBackTileCount() > 0) return false;
    // A tile must share its shadow's parent and lie less than 0.1 both from its own place and from
    // the shadow: 0.05 away passes, 0.2 does not.
    return std::ranges::all_of(board->Tiles().Tiles(), [](const auto& tile) {
        const SceneObject& object = tile->Object();
        return object.ActiveInHierarchy() && object.Parent() == tile->GetShadow().Parent() &&
               glm::distance(object.LocalPosition(), tile->GetShowPos()) < 0.1f &&
               glm::distance(object.WorldPosition(), tile->GetShadow().WorldPosition()) < 0.1f;
    });
}

bool IsBoardReady() {
    const GameHud* hud = GameManager::FindHud();
    // Null is tested first, because with no game screen and no open panel the two pointers would
    // compare equal.
    if (!hud || hud != UIKit::GetTopPanel() || !UIKit::IsPointEnabled()) return false;
    return GameManager::Instance().CanUseShuffle() && AllTilesEnabled();
}

}  // namespace lantern
