// Preloaded into a program, this tells the benchmark when the first frame has been shown. So the game is timed as it
// ships, and in the same way as the bare window.

#include <csignal>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool isFirst = true;
    swap(window);
    if (std::exchange(isFirst, false)) kill(getppid(), SIGUSR1);
}
