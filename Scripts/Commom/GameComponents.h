#pragma once

// Registers the game's component types with their template fields, so that templates can
// name them and copies carry them. Safe to call more than once.
void RegisterGameComponents();
