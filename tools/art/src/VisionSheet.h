#pragma once

#include "Canvas.h"
#include "ChipPainter.h"
#include "FontLibrary.h"

// The chips side by side as normal vision, protanopia, deuteranopia and tritanopia see them,
// one labelled row each, for judging by eye what ChipColourCheck measures.
class VisionSheet {
public:
    VisionSheet(const FontLibrary& fonts, const ChipPainter& chips)
        : fonts_(fonts), chips_(chips) {}
    Canvas compose() const;

private:
    const FontLibrary& fonts_;
    const ChipPainter& chips_;
};
