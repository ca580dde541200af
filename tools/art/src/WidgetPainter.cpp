/*
 * Paints the controls at fixed pixel sizes, each function building its shapes from literal
 * coordinates and returning a new image. The buttons, the bar fill and the toggle's knob go
 * through Glossy, while the toggle's track and the bar's back are layered with separate fills,
 * where the order matters. The functions share no state.
 */
#include "WidgetPainter.h"

#include "Glossy.h"

namespace WidgetPainter {

namespace {

// Knob of the toggle: a white pearl with a soft shadow.
void paintKnob(Canvas& canvas, Vec center, float radius) {
    const Shape knob = shape::circle(center, radius);
    Glossy glossy{
        .face = knob,
        .bounds = {center.x - radius, center.y - radius, center.x + radius, center.y + radius},
        .palette = {Rgba::white(), Rgba::hex(0xF4F6FB), Rgba::hex(0xC9D0DE),
                    Rgba::hex(0x59617A, 0.55f)},
        .outline = 1.5f,
        .shadowDrop = 3,
        .shadowBlur = 2.5f,
        .shadowAlpha = 0.45f};
    glossy.paint(canvas);
}

}  // namespace

Sliced button(Rgba color) {
    constexpr int kWidth = 192;
    constexpr int kHeight = 120;
    Canvas canvas(kWidth, kHeight);
    // The face ends 21 pixels above the canvas bottom, which equals outline 4, lip 9, shadow drop
    // 5 and blur 3 together. Enlarging any of these calls for a taller canvas or a shorter face.
    const Box face{5, 5, kWidth - 5.0f, 99};
    const Shape faceShape = shape::roundedBox(face, 32);
    Glossy glossy{.face = faceShape,
                  .bounds = face,
                  .palette = Palette::from(color),
                  .outline = 4,
                  .lip = 9,
                  .shadowDrop = 5,
                  .shadowBlur = 3};
    glossy.highlight = Glossy::Highlight::band({15, 11, kWidth - 15.0f, 46}, 24, 0.6f, 0.12f);
    glossy.paint(canvas);
    // Even the smallest border, 44, reaches past the side corners, which end 5 + 32 = 37 pixels
    // in.
    return {std::move(canvas), {44, 58, 44, 50}};
}

Canvas roundButton(Rgba color) {
    constexpr int kSize = 128;
    Canvas canvas(kSize, kSize);
    const Vec c{64, 58};
    const float r = 52;
    Glossy glossy{.face = shape::circle(c, r),
                  .bounds = {c.x - r, c.y - r, c.x + r, c.y + r},
                  .palette = Palette::from(color),
                  .outline = 4,
                  .lip = 7,
                  .shadowDrop = 4,
                  .shadowBlur = 3};
    // The ellipse alone would come within about 4 pixels of the face's top edge. Intersecting it
    // with a circle 5 smaller than the face keeps the gloss clear of the rim all round.
    glossy.highlight = Glossy::Highlight{
        shape::intersected(shape::ellipse({c.x, c.y - r * 0.42f}, {r * 0.74f, r * 0.5f}),
                           shape::circle(c, r - 5)),
        c.y - r, c.y, 0.6f, 0.08f};
    glossy.paint(canvas);
    return canvas;
}

Canvas toggle(bool on) {
    constexpr int kWidth = 136;
    constexpr int kHeight = 72;
    Canvas canvas(kWidth, kHeight);
    const Box track{10, 12, kWidth - 10.0f, 58};
    const Shape trackShape = shape::roundedBox(track, 23);
    const Palette palette = Palette::from(on ? Rgba::hex(0x46CC5C) : Rgba::hex(0x9AA3B8));
    // Painted first and 3 pixels larger, so that the track drawn over it leaves just a rim
    // visible.
    canvas.fill(shape::grown(trackShape, 3), paint::solid(palette.outline));
    // One mask serves both the fill and the inner shadow, so the two share the same edge.
    const Mask inside = Mask::of(kWidth, kHeight, trackShape);
    canvas.fill(inside,
                paint::vertical({{0.0f, palette.dark}, {1.0f, palette.base}}, track.y0, track.y1));
    // A recessed track: shadow inside along its top edge.
    canvas.fill(inside.innerEdge(5, 2.5f), paint::solid(palette.outline.withAlpha(0.45f)));
    // The knob touches the track's end in either state: 99 + 27 = 126 when on, 37 - 27 = 10 when
    // off. It is taller than the track, spanning 7 to 61 against 12 to 58.
    paintKnob(canvas, {on ? kWidth - 37.0f : 37.0f, 34}, 27);
    return canvas;
}

Sliced barBack() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 48;
    Canvas canvas(kWidth, kHeight);
    const Box bar{3, 3, kWidth - 3.0f, kHeight - 3.0f};
    // Radius 21 is half the bar's height of 42, so the ends are half circles; with the 3 pixel
    // margin they take up the 24 of the border.
    const Shape barShape = shape::roundedBox(bar, 21);
    // This white lies under the whole bar, not just its rim, so it also shows through the
    // translucent dark fill.
    canvas.fill(shape::grown(barShape, 2), paint::solid(Rgba::white(0.55f)));
    const Mask inside = Mask::of(kWidth, kHeight, barShape);
    canvas.fill(inside, paint::solid(Rgba::hex(0x1D2356, 0.62f)));
    canvas.fill(inside.innerEdge(5, 2.5f), paint::solid(Rgba::hex(0x0B0E2A, 0.5f)));
    return {std::move(canvas), {24, 24, 24, 24}};
}

Sliced barFill() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 36;
    Canvas canvas(kWidth, kHeight);
    const Box bar{1, 1, kWidth - 1.0f, kHeight - 1.0f};
    // With no outline and no visible shadow, a margin of 1 pixel is enough, and the border of 18
    // is that margin plus the radius of 17.
    Glossy glossy{.face = shape::roundedBox(bar, 17),
                  .bounds = bar,
                  .palette = Palette::from(Rgba::hex(0x6BD83F)),
                  .outline = 0,
                  .shadowAlpha = 0};
    glossy.highlight = Glossy::Highlight::band({8, 4, kWidth - 8.0f, 16}, 10, 0.65f, 0.2f);
    glossy.paint(canvas);
    return {std::move(canvas), {18, 18, 18, 18}};
}

}  // namespace WidgetPainter
