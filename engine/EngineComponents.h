#pragma once

namespace engine {

// Registers every component type of the engine (layout, physics, sound, UI) so that templates
// can name them and copies carry them. Safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
