#include "engine/platform/Platform.h"

#include <SDL.h>

#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

bool started = false;
bool headless = false;

}  // namespace

bool Platform::Start(bool headlessRun) {
    if (started) return true;
    headless = headlessRun;
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    started = true;
    return true;
}

void Platform::Stop() {
    if (!started) return;
    SDL_Quit();
    started = false;
}

bool Platform::IsHeadless() { return headless; }

bool Platform::PumpEvents() {
    SDL_Event event;
    bool goOn = true;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) goOn = false;
    return goOn;
}

double Platform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine
