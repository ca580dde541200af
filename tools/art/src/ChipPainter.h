#pragma once

#include "Canvas.h"
#include "FontLibrary.h"
#include "Palette.h"

// The numbered discs the player drops and merges.
class ChipPainter {
public:
    explicit ChipPainter(const FontLibrary& fonts) : fonts_(fonts) {}

    static constexpr int kValues[] = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
    static Rgba colorOf(int value);

    // A disc filling a size x size square up to a 2% margin.
    Canvas paint(int value, int size) const;
    // The same disc without its number, for a chip that rolls while its number stays upright.
    Canvas paintBody(int value, int size) const;
    // The chip's disc in white, laid over a chip and tinted when it lingers on the dead line:
    // a tint alone only darkens, and would turn a teal chip black rather than red.
    static Canvas paintWarning(int size);
    // The ring drawn over a chip that lingers on the dead line.
    static Canvas paintWarningRing(int size);

private:
    void paintDisc(Canvas& canvas, const Palette& palette) const;
    // A mark of its own for each value, so that colour is never the only cue.
    void paintRimPattern(Canvas& canvas, int value, const Palette& palette) const;
    void paintSparkleRing(Canvas& canvas) const;
    void paintSunburst(Canvas& canvas) const;
    void paintCrown(Canvas& canvas, float bottom) const;
    Box paintNumber(Canvas& canvas, int value, const Palette& palette, float centerY) const;

    const FontLibrary& fonts_;
};
