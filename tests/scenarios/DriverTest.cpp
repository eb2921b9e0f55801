#include <filesystem>

#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"
#include "support/Scenario.h"

namespace lantern {
namespace {

using DriverTest = Scenario;

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutIsRefusedAndTheDriverGoesOn) {
    Launch();
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap BtnNobody", "down x 1 2", "focus maybe",
                             "type hello", "frames 0", "shot /nowhere/shot.png"}) {
        EXPECT_TRUE(driver->Execute(line).contains("refused")) << line;
    }
    Do("wait 1");
}

TEST_F(DriverTest, AShotHasTheSizeOfTheScreen) {
    options.engine.device.screenSize = {540, 1200};
    Launch();

    Do("shot {}/shot.png", dataFolder.Path());

    const Picture shot = Picture::Decode(ReadFile(dataFolder.Path() + "/shot.png", 64 << 20).value()).value();
    EXPECT_EQ(Vec2(shot.width, shot.height), Vec2(540, 1200));
}

TEST_F(DriverTest, EachDrawnFrameIsMeasuredInEveryWay) {
    Launch();

    const Json answer = Do("frames 3");

    for (const char* measure : {"frameMs", "updateMs", "drawCalls", "cpuMs"}) {
        ASSERT_EQ(answer[measure].size(), 3) << measure;
        for (const double each : answer[measure]) EXPECT_GE(each, 0) << measure;
    }
    EXPECT_GT(answer["floorMs"].get<double>(), 0);
}

TEST_F(DriverTest, ASecondCopyLeavesTheDataFolderAlone) {
    Given("Hint", 7);
    Launch();
    Given("Hint", 0);

    EXPECT_THROW(Game{options}, std::runtime_error);

    EXPECT_EQ(Status("Hint"), 7);
}

}  // namespace
}  // namespace lantern
