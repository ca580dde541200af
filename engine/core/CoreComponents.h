#pragma once

namespace engine {

// Registers the engine's own component types (LayoutRect with its fields) so that copies
// and templates carry them. Safe to call more than once.
void RegisterCoreComponents();

}  // namespace engine
