#include "engine/host/VideoDrivers.h"

#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/host/UserEnvironment.h"

namespace lantern {

void SkipUnreachableWayland() {
    if (WaylandIsReachable()) return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    // At normal priority the hint gives way to SDL_VIDEODRIVER in the environment.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace lantern
