#pragma once

namespace engine {

// Registers every component type of the engine (layout, physics, sound, UI) so that templates
// can name them and copies carry them, and the kinds of asset of the engine's modules
// (pictures, sprite atlases, sound clips) so that untyped resource loads know them. Safe to
// call more than once.
void RegisterEngineComponents();

}  // namespace engine
