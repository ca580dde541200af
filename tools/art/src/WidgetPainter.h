#pragma once

#include "Atlas.h"
#include "Canvas.h"
#include "Palette.h"

// Pressable and stateful controls. Sliced ones come with the borders that keep their corners
// and gloss intact when stretched.
namespace WidgetPainter {

struct Sliced {
    Canvas image;
    Atlas::Border border;
};

Sliced button(Rgba color);
Canvas roundButton(Rgba color);
Canvas toggle(bool on);
Sliced barBack();
Sliced barFill();

}  // namespace WidgetPainter
