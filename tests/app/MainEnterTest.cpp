/*
 * Checks that the first frame after placing the scene starts the services, and does so again when
 * the saved files are damaged.
 */
#include "app/MainEnter.h"
#include "core/language/LanguageService.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class MainEnterTest : public EngineTest {
protected:
    void Launch() {
        Restart();
        MainEnter::PlaceScene();
        Frame();
    }
};

TEST_F(MainEnterTest, TheFirstFrameStartsTheServicesOnceEvenOnDamagedData) {
    Launch();
    EXPECT_EQ(StatusUtil::LaunchTime(), 1);
    EXPECT_NE(LanguageService::Instance().GetText(GLanguageKey::game_score), "");
    EXPECT_FALSE(Logger::Enabled());

    // The engine has to end before its files are overwritten.
    engine.reset();
    FileUtil::Replace(dataFolder.Path() + "/status.json", "damaged");
    FileUtil::Replace(dataFolder.Path() + "/MainGame/GameData/BaseProject.db", std::string(4096, 'x'));
    Launch();
    // A second frame must not start the services again, or the launch count would reach 3.
    Frame();
    EXPECT_EQ(StatusUtil::LaunchTime(), 2);
}

}  // namespace
}  // namespace lantern
