#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

// An invisible rectangle that takes pointer presses like a raycast-target graphic would: the
// object's components then receive the pointer reports. Needs a LayoutRect.
class PointerArea final : public PointerHandler {};

}  // namespace engine
