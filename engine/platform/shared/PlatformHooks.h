#pragma once

#include <SDL_events.h>

#include <functional>

namespace engine {

// Lets other engine modules see SDL's events and take their leave before SDL goes down,
// without the platform knowing them.
namespace PlatformHooks {

// Called with every event that Platform::PumpEvents takes from SDL, in order.
void OnEvent(std::function<void(const SDL_Event&)> hook);
// Called by Platform::Stop before SDL shuts down, in the reverse order of adding.
void BeforeStop(std::function<void()> hook);

}  // namespace PlatformHooks
}  // namespace engine
