#pragma once

#include "WidgetPainter.h"

// The scene behind and around the falling chips.
namespace PlayfieldPainter {

using WidgetPainter::Sliced;

Canvas background(int width, int height);
Sliced wall();
Sliced floor();
Canvas deadline();
Canvas deadlineSolid();
Canvas aimLine();

}  // namespace PlayfieldPainter
