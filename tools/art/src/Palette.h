#pragma once

#include "Rgba.h"

// The shades one coloured object is painted with.
struct Palette {
    Rgba light;
    Rgba base;
    Rgba dark;
    Rgba outline;

    static Palette from(Rgba base) {
        return {base.lighter(0.38f), base, base.darker(0.28f), base.darker(0.58f)};
    }
};
