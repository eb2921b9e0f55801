// The board keeps to the room that the top bar, the power-ups, the daily task and the banner leave it.

#include <algorithm>

#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "core/status/StatusUtil.h"
#include "drive/OnScreen.h"
#include "engine/scene/Scene.h"
#include "screens/hud/PanelGame.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

/// As the driver's state gives it: from the top left.
Rect FromJson(const Json& rect) {
    const Vec2 min(rect[0].get<float>(), rect[1].get<float>());
    return {min, min + Vec2(rect[2].get<float>(), rect[3].get<float>())};
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{} {} to {} {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class BoardRoom : public BoardScenario {
protected:
    /// What the tiles must keep clear of, by name; only what shows now.
    static std::vector<std::pair<std::string, Rect>> Neighbours() {
        const auto* hud = dynamic_cast<PanelGame*>(GameManager::FindHud());
        SceneObject* banner = Scene::Instance().Root().Search("HouseBanner");
        const std::pair<std::string, const SceneObject*> things[] = {
            {"the top bar", hud->RTHeaderBg.Get()},
            {"the power-ups", hud->RTBoardBottom.Get()},
            {"the daily task", hud->RTTaskToast.Get()},
            {"the banner", banner},
        };
        const OnScreen onScreen;
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto& [name, object] : things) {
            if (!object || !object->ActiveInHierarchy()) continue;
            if (const auto rect = onScreen.Visible(*object)) shown.emplace_back(name, FromJson(RectToJson(rect)));
        }
        return shown;
    }

    void ExpectClear(const std::string& where) {
        const auto neighbours = Neighbours();
        const Json tiles = State()["tiles"];
        ASSERT_FALSE(tiles.empty()) << where;
        for (const Json& tile : tiles) {
            const Rect rect = FromJson(tile["rect"]);
            EXPECT_FALSE(rect.Empty()) << where << ": tile " << tile["pos"] << " does not show";
            for (const auto& [name, other] : neighbours) {
                EXPECT_FALSE(rect.Overlaps(other)) << where << ": tile " << tile["pos"] << " " << Describe(rect)
                                                   << " meets " << name << " " << Describe(other);
            }
        }
    }
};

TEST_F(BoardRoom, NoTileMeetsTheBarsOrTheBannerOnAnyScreen) {
    for (const ScreenShape& shape : kScreenShapes) {
        const Vec2 size = shape.size;
        UseScreen(shape);
        LaunchInLevel(400);
        Await("the banner", [] { return Scene::Instance().Root().Search("HouseBanner") != nullptr; });
        ExpectClear(fmt::format("{}x{}, level 400", size.x, size.y));
        // The task bar may also come in over a board in play.
        dynamic_cast<PanelGame&>(*GameManager::FindHud()).ShowTask(TaskType::RateA, 3);
        Do("wait 0.5");
        ExpectClear(fmt::format("{}x{}, level 400 once its task shows", size.x, size.y));
        for (const int level : {1, 2, 6, 11, 400, 800, 1200}) {
            StatusUtil::SetCurrentClassicLevelIndex(level - 1);
            Do("open PanelGame task");
            AwaitBoard();
            ExpectClear(fmt::format("{}x{}, level {} with its task", size.x, size.y, level));
        }
    }
}

/// Each tile on the board that shares a row or a column of its layer with the tile at `pos` stands level with it.
/// Returns how many such neighbours there are.
int ExpectInLine(const Json& tiles, const Json& pos) {
    const auto at = std::ranges::find(tiles, pos, [](const Json& tile) { return tile["pos"]; });
    if (at == tiles.end()) {
        ADD_FAILURE() << "no tile at " << pos;
        return 0;
    }
    const Json& rect = (*at)["rect"];
    int neighbours = 0;
    for (const Json& other : tiles) {
        const Json& there = other["pos"];
        if (there == pos || there[2] != pos[2]) continue;
        // A column of the grid stands at one left edge, a row at one top edge.
        for (const int shared : {0, 1}) {
            if (there[shared] != pos[shared]) continue;
            ++neighbours;
            EXPECT_NEAR(other["rect"][shared].get<float>(), rect[shared].get<float>(), 1)
                << "the tile at " << pos << " " << rect << ", in line with the one at " << there << " "
                << other["rect"];
        }
    }
    return neighbours;
}

// The pairs that an undo may bring back are sized and placed with the board.
TEST_F(BoardRoom, AnUndoAfterTheBoardRefitsPutsThePairInLine) {
    LaunchInLevel(400);
    Json pair = Json::array();
    const auto [first, second] = Board().GetHintData(/*ignoreEnable=*/false).value();
    for (const TilePos pos : {first->GetTilePos(), second->GetTilePos()}) pair.push_back({pos.x, pos.y, pos.z});
    const float width = State()["tiles"][0]["rect"][2];
    PlayPair();
    dynamic_cast<PanelGame&>(*GameManager::FindHud()).ShowTask(TaskType::RateA, 3);
    // It refits once the pair has flown.
    Await("the board to refit",
          [this, width] { return State()["tiles"][0]["rect"][2].get<float>() != width && AllTilesAtRest(); });

    Do("tap BtnUndo");
    Await("the pair", AllTilesAtRest);
    const Json tiles = State()["tiles"];
    int neighbours = 0;
    for (const Json& pos : pair) neighbours += ExpectInLine(tiles, pos);
    EXPECT_GT(neighbours, 0) << "nothing to line the pair up with";
}

}  // namespace
}  // namespace lantern
