#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks an object that takes the pointer presses of its children: a press on a child (the
// label of a button) goes to the nearest object up the tree that carries a PointerHandler.
// Button, Toggle and PointerArea are handlers; a game component may be one as well.
class PointerHandler : public Component {};

}  // namespace engine
