// The board keeps to the room that the top bar, the power-ups, the daily task and the banner leave it.

#include "board/flow/GameManager.h"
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

}  // namespace
}  // namespace lantern
