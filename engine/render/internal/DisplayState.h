#pragma once

#include "engine/core/Math.h"

namespace engine {

class RenderTarget;

// What the frame's drawing needs of the display; kept with Display.
RenderTarget* CurrentRenderTarget();
Color DisplayClearColor();

}  // namespace engine
