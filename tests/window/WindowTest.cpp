/*
 * Opens a real window and has the xdotool program click and type into it, to check that input
 * finds its way through the black bars to a button. The frame loop runs on the test's own thread
 * while a second thread sends the input. The back key ends the loop, and only then is the record
 * of events compared.
 */
#include <cstdlib>
#include <thread>

#include "engine/controls/Button.h"
#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/PendingRenderer.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/motion/Timer.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, ALetterboxedWindowTakesAClickAndTheBackKey) {
    Window window(Device::Current().screenSize);
    EXPECT_EQ(window.SizeInPoints(), Vec2(506, 900));

    std::string heard;
    SceneObject& corner = Build(R"(<Button anchor="top-left" pivot="0 1"><Graphic raycastTarget="true"/></Button>)");
    corner.GetComponent<Button>()->OnClick.Add(Owner::Run(), [&] { heard += "click "; });
    Input::Instance().BackPressing.Add(Owner::Run(), [&] {
        heard += "back";
        Application::Instance().Quit();
    });
    // Ends the loop after 30 seconds if the key never arrives, so that the test fails instead of
    // hanging.
    After(Owner::Run(), 30, [] { Application::Instance().Quit(); });

    // At 1000 x 640 the screen is 360 wide and starts 320 from the left. The first click lands on the black bar.
    const std::jthread user([] {
        EXPECT_EQ(std::system("xdotool search --sync --name 'Lantern Tiles' windowmove 0 0 windowsize --sync 1000 640 "
                              "windowfocus --sync sleep 1 mousemove 15 15 click 1 mousemove 335 15 click 1 key Escape"),
                  0);
    });
    PendingRenderer renderer(window);
    RunFrameLoop(*engine, window, renderer);

    EXPECT_EQ(heard, "click back");
}

}  // namespace
}  // namespace lantern
