#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input/internal/PointerSignal.h"

namespace engine {

// The pointer signal an SDL event stands for: left mouse button and mouse motion, and the
// fingers of touch screens; nothing for other events, or for events that SDL made up from
// the other kind (so that a finger does not count twice).
std::optional<PointerSignal> PointerSignalOf(const SDL_Event& event);

// Asks SDL not to make mouse events of fingers, nor finger events of the mouse.
void KeepMouseAndFingersApart();

// Whether the event is a first press of Escape or of the system back key (SDLK_AC_BACK).
bool IsBackPress(const SDL_Event& event);
// The tool key (engine::Key) that the event presses, as its bit; 0 for none.
unsigned ToolKeyOf(const SDL_Event& event);
// Asks SDL to hand the phone's back key to the game instead of closing it.
void TakeTheBackKey();
// Queues a press of the system back key, for the next pumping of the events to take.
void QueueBackPress();

}  // namespace engine
