/*
 * Checks which video drivers SDL is left to choose from when Wayland cannot be reached, and that
 * an error box without a display prints nothing. The outcome depends on environment variables, so
 * the fixture clears them before each test and restores them afterwards, together with SDL's
 * driver hint.
 */
#include <cstdlib>
#include <map>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/host/UserEnvironment.h"
#include "engine/host/VideoDrivers.h"
#include "engine/host/Window.h"

namespace lantern {
namespace {

const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                         "SDL_VIDEODRIVER"};

/// Starts each test with none of the variables that point at a display, and gives back the caller's afterwards.
class VideoDriversTest : public testing::Test {
protected:
    VideoDriversTest() {
        for (const char* name : kDisplayVariables) {
            // The value is copied before unsetenv can invalidate the pointer. A variable that was
            // set but empty is saved too, so it comes back empty and not unset.
            if (const char* value = std::getenv(name)) _saved[name] = value;
            unsetenv(name);
        }
    }

    ~VideoDriversTest() override {
        for (const char* name : kDisplayVariables) {
            const auto saved = _saved.find(name);
            if (saved == _saved.end())
                unsetenv(name);
            else
                setenv(name, saved->second.c_str(), 1);
        }
        // The hint lives in SDL and not in the environment, so it would otherwise carry over into
        // the next test.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

private:
    std::map<std::string, std::string> _saved;
};

TEST_F(VideoDriversTest, WaylandIsReachableWhereTheWaylandLibraryWouldFindADisplay) {
    // The runtime folder must be an absolute path. A bare display name is looked up in that
    // folder, which is unset here, while a full path or an open socket needs no folder.
    const struct {
        const char* variable;
        const char* value;
        bool reachable;
    } cases[] = {
        {nullptr, nullptr, false},
        {"XDG_RUNTIME_DIR", "/run/user/1000", true},
        {"XDG_RUNTIME_DIR", "", false},
        {"XDG_RUNTIME_DIR", "run/user/1000", false},
        {"WAYLAND_DISPLAY", "wayland-0", false},
        {"WAYLAND_DISPLAY", "/run/user/1000/wayland-0", true},
        {"WAYLAND_SOCKET", "5", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.variable ? std::string(each.variable) + "=" + each.value : "nothing");
        if (each.variable) setenv(each.variable, each.value, 1);
        EXPECT_EQ(WaylandIsReachable(), each.reachable);
        // Leaves one variable at a time, so no case profits from the one before.
        if (each.variable) unsetenv(each.variable);
    }
}

TEST_F(VideoDriversTest, AnUnreachableWaylandIsLeftOutAndTheUsersDriverStillWins) {
    SkipUnreachableWayland();
    // Taken from SDL's own list, in its order, so it fits any build: x11, wayland, offscreen would
    // give "x11,offscreen".
    std::string expected;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") expected += (expected.empty() ? "" : ",") + driver;
    }
    EXPECT_NE(expected.find("offscreen"), std::string::npos);
    EXPECT_EQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), expected);

    // SDL prefers the environment variable to a hint of normal priority.
    setenv("SDL_VIDEODRIVER", "wayland", 1);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "wayland");
}

TEST_F(VideoDriversTest, WithoutADisplayTheErrorBoxLeavesStandardErrorToTheGame) {
    testing::internal::CaptureStderr();
    Window::ShowError("Lantern Tiles cannot start", "The game is already running.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace lantern
