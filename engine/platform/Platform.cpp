/*
 * Starts and stops SDL and passes its events on through one process-wide table of hooks. The table
 * needs no running SDL and its lists are never emptied, so hooks added before Start work and stay
 * in place through a Stop and a later Start.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/shared/PlatformHooks.h"

namespace engine {
namespace {

bool started = false;

struct Hooks {
    std::vector<std::function<void(const SDL_Event&)>> onEvent;
    std::vector<std::function<void()>> beforeStop;
    std::vector<std::function<void()>> afterEvents;
    std::function<void()> onBackground;
};

Hooks& TheHooks() {
    static Hooks* hooks = new Hooks;  // process-wide, like SDL: they outlive every engine
    return *hooks;
}

}  // namespace

bool PlatformHooks::GoesToBackground(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

void PlatformHooks::OnEvent(std::function<void(const SDL_Event&)> hook) {
    TheHooks().onEvent.push_back(std::move(hook));
}

void PlatformHooks::BeforeStop(std::function<void()> hook) {
    TheHooks().beforeStop.push_back(std::move(hook));
}

void PlatformHooks::AfterEvents(std::function<void()> hook) {
    TheHooks().afterEvents.push_back(std::move(hook));
}

bool Platform::Start(bool headless) {
    if (started) return true;
    if (headless) {
        // Set before SDL_Init, which picks its drivers from these variables; the 1 replaces a
        // value already in the environment.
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
    const auto& beforeStop = TheHooks().beforeStop;
    // SDL is still running here, so a hook such as the one that closes the display can release
    // what it got from SDL.
    for (auto hook = beforeStop.rbegin(); hook != beforeStop.rend(); ++hook) (*hook)();
    SDL_Quit();
    started = false;
}

bool Platform::PumpEvents() {
    SDL_Event event;
    bool goOn = true;
    // The queue is emptied even after SDL_QUIT, so events behind it still reach the hooks.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) goOn = false;
        // A hook must not call OnEvent: growing the vector may move it under this loop.
        for (const auto& hook : TheHooks().onEvent) hook(event);
        // A copy: the handler may replace itself.
        if (PlatformHooks::GoesToBackground(event))
            if (const std::function<void()> handler = TheHooks().onBackground) handler();
    }
    for (const auto& hook : TheHooks().afterEvents) hook();
    return goOn;
}

void Platform::OnBackground(std::function<void()> handler) {
    TheHooks().onBackground = std::move(handler);
}

void Platform::RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

double Platform::Now() {
    // The counter starts at an arbitrary point, so only differences between two results mean
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string Platform::Name() {
    return SDL_GetPlatform();
}

}  // namespace engine
