#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

/// The running program as the game sees it: focus, quitting, and the way out to the browser.
class Application {
public:
    static constexpr std::string_view kName = "Lantern Tiles";
    static constexpr std::string_view kIdentifier = "org.lanterntiles.Game";
    static constexpr std::string_view kVersion = "1.0.0";

    static Application& Instance() { return RunInstance<Application>(); }

    Signal<bool> FocusChanged;
    /// Emitted once, while the scene and every service still stand.
    Signal<> Quitting;
    /// Emitted with each address that `OpenURL` accepts; the window passes it to the desktop.
    Signal<const std::string&> OpeningUrl;

    /// The frame loop follows this, unless it is driven from outside.
    int targetFrameRate = 60;
    bool verticalSync = false;

    bool Focused() const { return _focused; }
    void SetFocused(bool focused);

    /// Asks the frame loop to end after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    /// Opens an http or https address outside the game and refuses any other.
    bool OpenURL(const std::string& address);

private:
    bool _focused = true;
    bool _quitRequested = false;
};

/// Whether `address` is http or https, names a host, and holds no blank or control character.
bool IsWebAddress(std::string_view address);

}  // namespace lantern
