#pragma once

#include "WidgetPainter.h"

// Frames that hold content: the container's back, popups, the top bar and score boxes.
namespace PanelPainter {

using WidgetPainter::Sliced;

Sliced container();
Sliced panel();
Sliced topBar();
Sliced scoreBox();
Canvas goalSlot();

}  // namespace PanelPainter
