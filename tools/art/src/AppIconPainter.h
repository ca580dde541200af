#pragma once

#include "ChipPainter.h"

// The page's icons: what a phone's launcher, a browser's tab and an install prompt show.
namespace AppIconPainter {

// The first chip on a rounded tile of the playfield's sky.
Canvas icon(const ChipPainter& chips, int size);
// The same on a full square for launchers that cut their own shape: everything that matters
// stays inside the central circle of 80 % of the width that every such shape keeps.
Canvas maskable(const ChipPainter& chips, int size);
// The chip alone, which still reads at 16 pixels.
Canvas favicon(const ChipPainter& chips, int size);

}  // namespace AppIconPainter
