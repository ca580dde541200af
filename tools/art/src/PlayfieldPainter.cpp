/*
 * Paints the scenery of the playfield: the backdrop, the stretchable wall and floor bars, the two
 * forms of the dead line and the dotted aim line. The backdrop is built in layers, with stripes,
 * bubbles and a glow laid over an opaque gradient, so the order of the fills decides what shows.
 * Wall and floor share one routine that differs only in orientation. Nothing is kept between
 * calls, and the randomness comes from fixed seeds, so equal sizes give equal pictures.
 */
#include "PlayfieldPainter.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "Palette.h"

namespace PlayfieldPainter {

namespace {

const Rgba kWallColor = Rgba::hex(0x5B63E8);

// Stable pseudo-random numbers in 0..1: the pattern must come out the same on every run.
float scatter(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7FEB352Du;
    seed ^= seed >> 15;
    seed *= 0x846CA68Bu;
    seed ^= seed >> 16;
    return float(seed & 0xFFFFFF) / float(0x1000000);
}

// Soft bokeh circles, one per cell of a coarse grid so they spread evenly.
void paintBubbles(Canvas& canvas) {
    constexpr int kColumns = 4;
    constexpr int kRows = 7;
    const float cellW = float(canvas.width()) / kColumns;
    const float cellH = float(canvas.height()) / kRows;
    // Each cell owns five consecutive seeds, cell 0 using 1 to 5 and cell 1 using 6 to 10, so no
    // two draws share a seed. Changing the factor 5 or the offsets redraws the whole pattern.
    for (std::uint32_t cell = 0; cell < kColumns * kRows; ++cell) {
        // Leaves some cells empty, so that the grid does not show.
        if (scatter(cell * 5 + 1) < 0.3f) continue;
        const Vec at{(float(cell % kColumns) + scatter(cell * 5 + 2)) * cellW,
                     (float(cell / kColumns) + scatter(cell * 5 + 3)) * cellH};
        const float radius = cellW * (0.15f + 0.45f * scatter(cell * 5 + 4));
        const float strength = 0.04f + 0.06f * scatter(cell * 5 + 5);
        canvas.fill(shape::circle(at, radius), paint::radial({{0.0f, Rgba::white(strength * 0.4f)},
                                                              {0.85f, Rgba::white(strength)},
                                                              {1.0f, Rgba::white(strength * 0.7f)}},
                                                             at, radius));
    }
}

// Gentle diagonal bands; a smooth profile so stretching never shows a stair edge.
void paintStripes(Canvas& canvas) {
    // Six periods fit across the width: 540 pixels give bands 90 pixels apart.
    const float period = float(canvas.width()) / 6;
    canvas.fill(Mask(canvas.width(), canvas.height(), 1.0f), [=](Vec p) {
        const float phase = (p.x + p.y * 0.55f) / period * 2 * std::numbers::pi_v<float>;
        // The cosine is moved into 0..1 and then squared, which narrows the bright part of a band
        // and widens the faint part. Opacity peaks at 0.045.
        const float band = 0.5f + 0.5f * std::cos(phase);
        return Rgba::white(0.045f * band * band);
    });
}

// A round-ended bar lit from the left (walls) or from above (floor).
Sliced strip(int width, int height, bool upright) {
    Canvas canvas(width, height);
    const float thickness = float(upright ? width : height);
    // For a 40 pixel bar the radius is 16, just under half of the 34 pixel body.
    const float radius = thickness / 2 - 4;
    const Box body{3, 3, float(width) - 3, float(height) - 3};
    const Shape bar = shape::roundedBox(body, radius);
    const Palette palette = Palette::from(kWallColor);
    canvas.fill(shape::grown(bar, 1), paint::solid(palette.outline));
    const Gradient across{{0.0f, palette.light}, {0.35f, palette.base}, {1.0f, palette.dark}};
    // The face is 3.5 pixels smaller all round than the shape filled before it, which leaves that
    // much dark outline showing.
    const Shape face = shape::grown(bar, -2.5f);
    canvas.fill(face, upright ? paint::horizontal(across, body.x0, body.x1)
                              : paint::vertical(across, body.y0, body.y1));
    const float lane = 3 + thickness * 0.3f;
    const float end = 3 + thickness * 0.5f;
    const Shape shine = upright ? shape::capsule({lane, end}, {lane, float(height) - end}, 3)
                                : shape::capsule({end, lane}, {float(width) - end, lane}, 3);
    canvas.fill(shine, paint::solid(Rgba::white(0.55f)));
    // The caps hold the rounded ends out of the stretch. At thickness 40 a cap is 22 pixels, past
    // the 3 + 16 = 19 where the curve ends, and a side is 18, which leaves 4 pixels in the middle
    // to stretch.
    const int cap = int(thickness / 2) + 2;
    const int side = int(thickness / 2) - 2;
    if (upright) return {std::move(canvas), {side, cap, side, cap}};
    return {std::move(canvas), {cap, side, cap, side}};
}

}  // namespace

Canvas background(int width, int height) {
    Canvas canvas(width, height);
    canvas.fill(Mask(width, height, 1.0f), paint::vertical({{0.0f, Rgba::hex(0x5CC6F5)},
                                                            {0.5f, Rgba::hex(0x6B9BF0)},
                                                            {1.0f, Rgba::hex(0x8A6DDF)}},
                                                           0, float(height)));
    paintStripes(canvas);
    paintBubbles(canvas);
    // Laid last, so the glow also brightens the stripes and bubbles beneath it. It fades to
    // nothing at 0.9 of the width from its centre.
    const Vec glow{float(width) / 2, float(height) * 0.12f};
    canvas.fill(Mask(width, height, 1.0f),
                paint::radial({{0.0f, Rgba::white(0.22f)}, {1.0f, Rgba::white(0.0f)}}, glow,
                              float(width) * 0.9f));
    return canvas;
}

Sliced wall() {
    return strip(40, 160, true);
}
Sliced floor() {
    return strip(160, 40, false);
}

Canvas deadline() {
    Canvas canvas(256, 8);
    for (int i = 0; i < 8; ++i) {
        const float x = float(i) * 32;
        // The round ends add 3 pixels, so a dash covers x + 4 to x + 28. The 4 pixels left free at
        // both ends of the picture join into the usual 8 pixel gap when copies are set end to end.
        canvas.fill(
            shape::capsule({x + 7, 4}, {x + 25, 4}, 3),
            paint::vertical({{0.0f, Rgba::hex(0xFF7A88)}, {1.0f, Rgba::hex(0xE21F3D)}}, 1, 7));
    }
    return canvas;
}

// The dead line while a chip lingers: one bar, so that it reads apart from the dashes without
// its colour.
Canvas deadlineSolid() {
    Canvas canvas(256, 8);
    // Spans the full width and is 7 pixels thick against the dashes' 6, in a picture of the same
    // size and gradient.
    canvas.fill(shape::roundedBox({0, 0.5f, 256, 7.5f}, 3),
                paint::vertical({{0.0f, Rgba::hex(0xFF7A88)}, {1.0f, Rgba::hex(0xE21F3D)}}, 1, 7));
    return canvas;
}

Canvas aimLine() {
    Canvas canvas(8, 256);
    for (int i = 0; i < 16; ++i) {
        // Dots sit at 8, 24 and so on to 248. The half step at both ends keeps the 16 pixel
        // spacing when the picture repeats.
        canvas.fill(shape::circle({4, float(i) * 16 + 8}, 2.8f), paint::solid(Rgba::white(0.95f)));
    }
    return canvas;
}

}  // namespace PlayfieldPainter
