/*
 * Paints the frames that hold content, each on its own fixed-size canvas. The container and score
 * box share a translucent pane, while the panel, top bar and goal slot start from a Glossy body
 * whose highlight is set before it is painted. All but the goal slot come back with border widths
 * for stretching. Later fills lie over earlier ones, which makes the order of the steps part of
 * the look.
 */
#include "PanelPainter.h"

#include "Glossy.h"

namespace PanelPainter {

namespace {

const Rgba kNavy = Rgba::hex(0x1B2258);
const Rgba kFrameBlue = Rgba::hex(0x5B63E8);

// A see-through pane that lets the background show: light fill, bright rim, a shadow cast
// by the rim onto the inside.
void paintPane(Canvas& canvas, const Shape& pane, Rgba fill, float fillAlphaBottom, Rgba rim,
               float rimWidth) {
    const Mask inside = Mask::of(canvas.width(), canvas.height(), pane);
    canvas.fill(inside, paint::vertical({{0.0f, fill}, {1.0f, fill.withAlpha(fillAlphaBottom)}}, 0,
                                        float(canvas.height())));
    // Painted before the rim, so the rim's inner edge stays bright over the shadow.
    canvas.fill(inside.innerEdge(6, 3), paint::solid(kNavy.withAlpha(0.28f)));
    canvas.fill(shape::ring(shape::grown(pane, -rimWidth / 2), rimWidth), paint::solid(rim));
}

}  // namespace

Sliced container() {
    constexpr int kSize = 160;
    Canvas canvas(kSize, kSize);
    paintPane(canvas, shape::roundedBox({2, 2, kSize - 2.0f, kSize - 2.0f}, 36), Rgba::white(0.26f),
              0.14f, Rgba::white(0.7f), 4);
    // 44 covers the 2-pixel margin plus the corner radius of 36, so the rounding lies wholly in
    // the unstretched corners.
    return {std::move(canvas), {44, 44, 44, 44}};
}

Sliced scoreBox() {
    constexpr int kWidth = 160;
    constexpr int kHeight = 72;
    Canvas canvas(kWidth, kHeight);
    paintPane(canvas, shape::roundedBox({2, 2, kWidth - 2.0f, kHeight - 2.0f}, 22),
              kNavy.withAlpha(0.5f), 0.38f, Rgba::white(0.45f), 3);
    return {std::move(canvas), {28, 28, 28, 28}};
}

Sliced panel() {
    constexpr int kWidth = 224;
    constexpr int kHeight = 232;
    Canvas canvas(kWidth, kHeight);
    // The margin is 26 pixels below and 10 above, leaving room for the shadow that drops by 10.
    const Box frame{18, 10, kWidth - 18.0f, kHeight - 26.0f};
    Glossy glossy{.face = shape::roundedBox(frame, 40),
                  .bounds = frame,
                  .palette = Palette::from(kFrameBlue),
                  .outline = 4,
                  .lip = 6,
                  .shadowDrop = 10,
                  .shadowBlur = 7,
                  .shadowAlpha = 0.45f};
    // Cutting out the cream area's rounded top leaves a thin shine that follows the blue frame, 6
    // pixels deep at the top (15 to 21).
    glossy.highlight = Glossy::Highlight{
        shape::subtracted(shape::intersected(shape::roundedBox({24, 15, kWidth - 24.0f, 120}, 35),
                                             shape::above(30)),
                          shape::roundedBox({29, 21, kWidth - 29.0f, 200}, 29)),
        15, 30, 0.55f, 0.2f};
    glossy.paint(canvas);

    // Inset 11 pixels from the frame on all sides (29 - 18, 21 - 10, 206 - 195), with a radius of
    // 40 - 11 = 29, so the corners run parallel and the blue border keeps one width. Change these
    // together.
    const Box inner{29, 21, kWidth - 29.0f, kHeight - 37.0f};
    const Mask cream = Mask::of(kWidth, kHeight, shape::roundedBox(inner, 29));
    canvas.fill(cream, paint::vertical({{0.0f, Rgba::hex(0xFFFBF2)}, {1.0f, Rgba::hex(0xF3E8D6)}},
                                       inner.y0, inner.y1));
    canvas.fill(cream.innerEdge(6, 3),
                paint::solid(Palette::from(kFrameBlue).outline.withAlpha(0.35f)));
    return {std::move(canvas), {62, 70, 62, 56}};
}

Sliced topBar() {
    constexpr int kWidth = 192;
    constexpr int kHeight = 104;
    Canvas canvas(kWidth, kHeight);
    const Box bar{5, 5, kWidth - 5.0f, 90};
    Glossy glossy{.face = shape::roundedBox(bar, 34),
                  .bounds = bar,
                  .palette = Palette::from(kFrameBlue),
                  .outline = 4,
                  .lip = 5,
                  .shadowDrop = 5,
                  .shadowBlur = 3.5f};
    glossy.highlight = Glossy::Highlight::band({14, 10, kWidth - 14.0f, 40}, 27, 0.5f, 0.1f);
    glossy.paint(canvas);
    return {std::move(canvas), {42, 52, 42, 44}};
}

Canvas goalSlot() {
    constexpr int kSize = 160;
    Canvas canvas(kSize, kSize);
    const Vec c{80, 77};
    const float outer = 74;
    const float inner = 62;
    const Palette gold = Palette::from(Rgba::hex(0xFFC23A));
    Glossy glossy{.face = shape::circle(c, outer),
                  .bounds = {c.x - outer, c.y - outer, c.x + outer, c.y + outer},
                  .palette = gold,
                  .outline = 3.5f,
                  .lip = 4,
                  .shadowDrop = 4,
                  .shadowBlur = 3};
    glossy.highlight = Glossy::Highlight{
        shape::subtracted(shape::intersected(shape::circle(c, outer - 3), shape::above(c.y - 10)),
                          shape::circle(c, inner + 2)),
        c.y - outer, c.y - 10, 0.65f, 0.1f};
    glossy.paint(canvas);

    const Shape hole = shape::circle(c, inner);
    // A disc 2.5 pixels larger than the hole goes down first; erasing the hole then leaves just a
    // dark ring around it.
    canvas.fill(shape::grown(hole, 2.5f), paint::solid(gold.outline));
    const Mask well = Mask::of(kSize, kSize, hole);
    // Clearing the gold before the translucent navy goes on lets the background show through the
    // well. One mask serves the erase and the fill, so their soft edges coincide.
    canvas.erase(well);
    canvas.fill(well,
                paint::vertical({{0.0f, kNavy.withAlpha(0.7f)}, {1.0f, kNavy.withAlpha(0.45f)}},
                                c.y - inner, c.y + inner));
    canvas.fill(well.innerEdge(8, 4), paint::solid(kNavy.withAlpha(0.45f)));
    return canvas;
}

}  // namespace PanelPainter
