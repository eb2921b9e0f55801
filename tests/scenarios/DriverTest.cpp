/*
 * Checks the driver, which takes commands as lines of text and answers with what it did or saw.
 * The tests launch a game, send it commands through `Do` or `Execute`, and then examine the
 * answer, the state or a file that the command wrote. Where geometry matters, a small layout is
 * written into the data folder and shown, so that the expected numbers follow from the layout
 * alone. The last test starts a second game on a data folder that is still in use.
 */
#include <filesystem>

#include "core/util/FileUtil.h"
#include "drive/OnScreen.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "support/Scenario.h"

namespace lantern {
namespace {

using DriverTest = Scenario;

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutIsRefusedAndTheDriverGoesOn) {
    Launch();
    // Among these are an empty line, an unknown word, a missing argument, a negative time, one
    // that is no number, a button that is not there and a path that cannot be written.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap BtnNobody", "down x 1 2", "focus maybe",
                             "type hello", "frames 0", "shot /nowhere/shot.png"}) {
        EXPECT_TRUE(driver->Execute(line).contains("refused")) << line;
    }
    // An ordinary command must still work after the refusals, in the same game.
    Do("wait 1");
}

TEST_F(DriverTest, AShotHasTheSizeOfTheScreen) {
    options.engine.device.screenSize = {540, 1200};
    Launch();

    Do("shot {}/shot.png", dataFolder.Path());

    // The reader takes at most 64 MiB (64 << 20), far above the 540 * 1200 * 4 = 2,592,000 bytes
    // of the raw pixels.
    const Picture shot = Picture::Decode(ReadFile(dataFolder.Path() + "/shot.png", 64 << 20).value()).value();
    EXPECT_EQ(Vec2(shot.width, shot.height), Vec2(540, 1200));
}

TEST_F(DriverTest, EachDrawnFrameIsMeasuredInEveryWay) {
    Launch();

    const Json answer = Do("frames 3");

    for (const char* measure : {"frameMs", "updateMs", "drawCalls", "cpuMs"}) {
        // One entry for each frame asked for, whereas `floorMs` below is a single number for the
        // whole answer.
        ASSERT_EQ(answer[measure].size(), 3) << measure;
        for (const double each : answer[measure]) EXPECT_GE(each, 0) << measure;
    }
    EXPECT_GT(answer["floorMs"].get<double>(), 0);
}

TEST_F(DriverTest, ARectangleIsWhatShowsOfItThroughMasksAndTheScreen) {
    Launch();
    // Two halves of one button: one cut by a mask, one by the screen's right edge. A phone 1080 wide has one pixel to
    // a unit, and a layout's y runs up from the middle of the screen.
    const std::string layout = dataFolder.Path() + "/halves.xml";
    FileUtil::Replace(layout, R"(<Object name="Halves" anchor="stretch">
      <Object name="Window" size="400 200"><Mask/>
        <Object name="BtnMasked" pos="200 0" size="200 200"><Image color="#ffffff" raycastTarget="true"/><Button/></Object>
      </Object>
      <Object name="BtnAtTheEdge" anchor="right" pos="0 400" size="200 100">
        <Image color="#ffffff" raycastTarget="true"/><Button/>
      </Object>
    </Object>)");
    Do("show {}", layout);
    Do("wait 0.1");

    std::map<std::string, Json> rects;
    const Json state = State();
    for (const Json& button : state["buttons"]) rects[button["name"]] = button["rect"];
    // The window spans x 340 to 740 and the button 640 to 840, which leaves 100 of its 200 units.
    // A rectangle is x, y, width and height, with y counted down from the top: the button's middle
    // is at 960, so its top is at 860.
    EXPECT_EQ(rects["BtnMasked"], Json({640, 860, 100, 200}));
    // Anchored at x 1080, the button would span 980 to 1180, and the screen ends at 1080. Its
    // middle lies 400 above 960, at 560, and half its height more gives 510.
    EXPECT_EQ(rects["BtnAtTheEdge"], Json({980, 510, 100, 100}));
}

TEST_F(DriverTest, ATextIsCutWhenAMaskAParentsClipOrTheScreenCutsItsGlyphs) {
    Launch();
    const std::string layout = dataFolder.Path() + "/words.xml";
    FileUtil::Replace(layout, R"(<Object name="Words" anchor="stretch">
      <Object name="Window" pos="0 300" size="400 100"><Mask/>
        <Text name="Inside" size="400 100" fontSize="48" text="Lantern"/>
        <Object name="Box" pos="0 -60" size="400 100"><Text name="Sliced" anchor="stretch" fontSize="48" text="Lantern"/></Object>
      </Object>
      <Text name="Apart" pos="0 -300" size="400 100" fontSize="48" text="Lantern"/>
      <Text name="AtTheEdge" anchor="left" pos="0 0" size="400 100" fontSize="48" text="Lantern"/>
      <Text name="Shortened" pos="0 -500" size="100 60" fontSize="48" text="Lantern Tiles Lantern Tiles"/>
      <Text name="Vanished" pos="0 -700" size="400 100" scale="0" fontSize="48" text="Lantern"/>
    </Object>)");
    Do("show {}", layout);
    Do("wait 0.1");

    const OnScreen onScreen;
    // The window's mask ends 50 below its middle, and the middle of Sliced lies 60 below it, so
    // the mask takes part of its glyphs. AtTheEdge is centred on the screen's left edge, and
    // Shortened has far more text than its box of 100 by 60 holds. Vanished has a scale of 0 and
    // so no glyph area to lose, which must not count as cut.
    for (const auto& [name, cut] : {std::pair("Inside", false),
                                    {"Sliced", true},
                                    {"Apart", false},
                                    {"AtTheEdge", true},
                                    {"Shortened", true},
                                    {"Vanished", false}}) {
        auto* text = Scene::Instance().Root().Search(name)->GetComponent<Text>();
        EXPECT_EQ(IsCut(*text, onScreen), cut) << name;
    }
}

TEST_F(DriverTest, ASecondCopyLeavesTheDataFolderAlone) {
    Given("Hint", 7);
    Launch();
    Given("Hint", 0);

    // The first game is still running and holds the folder, so the constructor must throw before
    // it changes anything there. The 7 read below shows that the 0 given in between did not reach
    // the first game.
    EXPECT_THROW(Game{options}, std::runtime_error);

    EXPECT_EQ(Status("Hint"), 7);
}

}  // namespace
}  // namespace lantern
