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
// Called at the end of every Platform::PumpEvents, after the events' hooks, in order.
void AfterEvents(std::function<void()> hook);

// The app is about to go to the background, or its window was minimised.
bool GoesToBackground(const SDL_Event& event);

}  // namespace PlatformHooks
}  // namespace engine
