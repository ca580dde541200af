/*
 * Pushes SDL events into the queue and counts how often the platform's background handler runs
 * when they are pumped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

namespace {

// Only queues the event; nothing reacts until PumpEvents. The window code stays 0 for application
// events, which do not use it.
void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

TEST(BackgroundTest, TheHandlerHearsTheAppLeavingAndTheWindowMinimised) {
    ASSERT_TRUE(engine::Platform::Start(true));
    int calls = 0;
    engine::Platform::OnBackground([&calls] { ++calls; });
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // Losing focus and returning to the foreground must not count, so four events give two calls.
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_APP_DIDENTERFOREGROUND);
    engine::Platform::PumpEvents();
    EXPECT_EQ(calls, 2);
    engine::Platform::OnBackground({});
    Push(SDL_APP_WILLENTERBACKGROUND);
    engine::Platform::PumpEvents();
    EXPECT_EQ(calls, 2);
    engine::Platform::Stop();
}

TEST(BackgroundTest, AHandlerMayReplaceItself) {
    ASSERT_TRUE(engine::Platform::Start(true));
    int calls = 0;
    engine::Platform::OnBackground([&calls] {
        ++calls;
        // Replaces the handler while it is running. The second queued event then finds an empty
        // one, so the count stays at 1.
        engine::Platform::OnBackground({});
    });
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_WILLENTERBACKGROUND);
    engine::Platform::PumpEvents();
    EXPECT_EQ(calls, 1);
    engine::Platform::Stop();
}

}  // namespace
