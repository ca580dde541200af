/*
 * Sends rumble commands to one game controller, which is found and opened on demand and then
 * reused.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

namespace engine {
namespace {

SDL_GameController* Controller() {
    static SDL_GameController* controller = nullptr;
    // An unplugged controller fails this test, and the search below looks for another.
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    controller = nullptr;
    // A failed open leaves null, so the loop goes on to the next joystick.
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
    return controller;
}

}  // namespace

void Haptics::Rumble(int milliseconds) {
    if (SDL_GameController* controller = Controller())
        SDL_GameControllerRumble(controller, 0x6000, 0xC000, static_cast<Uint32>(milliseconds));
}

void Haptics::Stop() {
    // Zero strength on both motors ends a rumble still running.
    if (SDL_GameController* controller = Controller())
        SDL_GameControllerRumble(controller, 0, 0, 0);
}

}  // namespace engine
