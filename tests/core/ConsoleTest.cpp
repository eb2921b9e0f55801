/*
 * Writes to the logger and checks what the log keeps, then drives the on-screen log window by taps
 * and typing. The window is looked up in the scene's root each time, so it is null until the
 * console has made one.
 */
#include <thread>

#include "core/console/Log.h"
#include "core/console/LogWindow.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

class ConsoleTest : public CoreTest {
protected:
    static LogWindow* Window() { return Scene::Instance().Root().GetComponentInChildren<LogWindow>(); }

    /// In pixels from the top left.
    void Tap(float x, float y) {
        // Input counts y from the bottom, so 15 from the top of a screen 960 high becomes 945.
        const Vec2 point(x, Device::Current().screenSize.y - y);
        Input::Instance().PointerDown(0, point);
        Input::Instance().PointerUp(0, point);
        Wait(0.1);
    }
};

TEST_F(ConsoleTest, KeepsTheLatestMessagesOfEveryThreadAndStampsExceptions) {
    for (int number = 0; number < 100; ++number) Logger::Warning("{}", number);
    // Joined at once, so this message is surely the newest. With the 100 before it that makes 101,
    // one more than is kept, and "0" drops out.
    std::thread([] { Logger::Write(LogType::Exception, "boom"); }).join();
    Log::Instance().IsShowLog = false;
    Logger::Info("not captured");

    const auto messages = Log::Instance().Messages();
    ASSERT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages.front().logString, "1");
    EXPECT_EQ(messages.back().logString, "[12:00:00]boom");
}

TEST_F(ConsoleTest, StaysHiddenInAProductBuildEvenAfterTheUnlock) {
    Frame();
    TestManager::Instance().product = false;
    Wait(0.1);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(ConsoleTest, OpensTakesACodeAndKeepsItsListInsideTheWindow) {
    settings.product = false;
    // The screen size and the build kind are set before the restart, so that the game starts with
    // them.
    options.device.screenSize = {540, 960};
    Restart();
    Log::Instance().FollowNewLine = true;
    for (int number = 0; number < 60; ++number) Logger::Info("Message {}", number);
    Wait(0.1);
    Tap(28, 15);
    ASSERT_TRUE(Window()->toggle_on);
    Tap(100, 80);
    Input::Instance().Type(std::string(30, 'x'));
    Frame();
    EXPECT_EQ(Window()->gmCode, std::string(25, 'x'));
    EXPECT_EQ(Window()->GetMesh().Bounds(), Window()->Object().LocalRect());

    Log::Instance().IsShowLog = false;
    Frame();
    EXPECT_FALSE(Window()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace lantern
