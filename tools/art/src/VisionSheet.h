#pragma once

#include "Canvas.h"
#include "ChipPainter.h"
#include "FontLibrary.h"

// The chips side by side as normal vision, protanopia, deuteranopia and tritanopia see them,
// one labelled row each, for judging by eye what ChipColourCheck measures; and a picture of
// play as the red-green deficiencies see it, for cues that must not rest on colour.
class VisionSheet {
public:
    VisionSheet(const FontLibrary& fonts, const ChipPainter& chips)
        : fonts_(fonts), chips_(chips) {}
    Canvas compose() const;
    // `picture` as normal vision, protanopia and deuteranopia see it, side by side and labelled.
    Canvas composeSeen(const Canvas& picture) const;

private:
    const FontLibrary& fonts_;
    const ChipPainter& chips_;
};
