/*
 * Paints a soft round dot and a burst ring, both in white on a square canvas of the requested
 * size. Radii, widths and positions are mostly fractions of half that size, and shape comes from
 * opacity gradients laid one over another.
 */
#include "EffectPainter.h"

#include <cmath>
#include <numbers>

namespace EffectPainter {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// White throughout; only the opacity changes, so the effect can tint it freely.
Gradient alphaStops(std::initializer_list<std::pair<float, float>> stops) {
    std::vector<Gradient::Stop> list;
    for (auto [at, a] : stops) list.push_back({at, Rgba::white(a)});
    return Gradient(list);
}

}  // namespace

Canvas particle(int size) {
    Canvas canvas(size, size);
    const float r = float(size) / 2;
    const Vec c{r, r};
    // The fade reaches zero half a pixel inside the circle, so the circle's own edge does not
    // show.
    canvas.fill(
        shape::circle(c, r),
        paint::radial(
            alphaStops({{0.0f, 1.0f}, {0.18f, 0.95f}, {0.4f, 0.5f}, {0.7f, 0.14f}, {1.0f, 0.0f}}),
            c, r - 0.5f));
    return canvas;
}

Canvas ring(int size) {
    Canvas canvas(size, size);
    const float r = float(size) / 2;
    const Vec c{r, r};
    const int n = size;

    // Rays first so the ring's bright band sits on top of them.
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart, long and short in turn.
        const bool longRay = i % 2 == 0;
        const float angle = float(i) * kPi / 6;
        const float reach = r * (longRay ? 0.98f : 0.8f);
        const float spread = r * (longRay ? 0.07f : 0.05f);
        const Vec dir{std::cos(angle), std::sin(angle)};
        // The direction turned by a quarter, which gives the two base corners of the triangle; the
        // third corner is the tip.
        const Vec side{-dir.y, dir.x};
        const Vec root = c + dir * (r * 0.22f);
        const Shape ray =
            shape::polygon({root - side * spread, c + dir * reach, root + side * spread});
        // Opacity is measured along this ray's own reach, so short and long rays alike peak at 55%
        // of their length and vanish at the tip.
        canvas.fill(
            Mask::of(n, n, ray).blurred(1.0f),
            paint::radial(alphaStops({{0.22f, 0.0f}, {0.55f, 0.7f}, {1.0f, 0.0f}}), c, reach));
    }
    const Shape band = shape::ring(shape::circle(c, r * 0.7f), r * 0.1f);
    // A wide blurred band makes the glow, and the narrow sharp one at the same radius gives it a
    // crisp core.
    canvas.fill(Mask::of(n, n, band).blurred(r * 0.06f), paint::solid(Rgba::white(0.9f)));
    canvas.fill(Mask::of(n, n, shape::ring(shape::circle(c, r * 0.7f), r * 0.035f)),
                paint::solid(Rgba::white(0.85f)));
    // A faint film inside the ring, clear at the centre and 30% opaque where it meets the band.
    canvas.fill(
        shape::circle(c, r * 0.7f),
        paint::radial(alphaStops({{0.0f, 0.0f}, {0.6f, 0.05f}, {1.0f, 0.3f}}), c, r * 0.7f));
    return canvas;
}

}  // namespace EffectPainter
