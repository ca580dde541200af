#pragma once

#include "app/CommandLine.h"
#include "engine/render/Display.h"

// The window comes back where and as big as the player left it, saved in the player's store
// under "WindowPlacementKey" as "X Y WIDTH HEIGHT" in points.
namespace WindowMemory {

// The remembered placement with the size of --window over it; the default window at first.
engine::WindowPlacement Recall(const Options& options);
// Saves the open window's placement (out of full screen); nothing without a window. Called at
// exit and whenever the placement settles.
void Remember();

}  // namespace WindowMemory
