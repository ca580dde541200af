#pragma once

#include "ChipPainter.h"

// The game's name in bouncing chip colours, with a few chips tumbling around it.
class LogoPainter {
public:
    LogoPainter(const FontLibrary& fonts, const ChipPainter& chips)
        : fonts_(fonts), chips_(chips) {}
    Canvas paint(int width, int height) const;

private:
    struct Letter {
        std::vector<Mask> layers;  // fill, white outline, dark outline, in logo space
        Rgba color;
        Box box;
    };
    std::vector<Letter> layOut(int width, int height) const;
    void paintChips(Canvas& canvas) const;
    static void paintLetters(Canvas& canvas, const std::vector<Letter>& letters);

    const FontLibrary& fonts_;
    const ChipPainter& chips_;
};
