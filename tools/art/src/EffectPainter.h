#pragma once

#include "Canvas.h"

// White burst pieces; the effect tints and animates them.
namespace EffectPainter {

Canvas particle(int size);
Canvas ring(int size);

}  // namespace EffectPainter
