/*
 * Draws the interface pictograms and a golden star. The pictograms are distance shapes on a fixed
 * grid, built from simple parts by union and subtraction, then scaled and coloured by whiteIcon.
 * The star works directly in pixels and takes its look from Glossy.
 */
#include "IconPainter.h"

#include <cmath>
#include <numbers>

#include "Glossy.h"

namespace IconPainter {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Icons are drawn on a 96-unit grid and scaled to the requested size.
constexpr float kGrid = 96.0f;

// The point is taken back to the grid and the resulting distance scaled up again, so the shape
// still measures in pixels. At size 192 the unit is 2: pixel (96, 92) looks up grid point (48,
// 46), and a distance of 3 comes back as 6. Without the second step, growing the shape by a pixel
// amount would be wrong. The lambda holds its own copy of the drawing.
Shape onGrid(Shape drawing, int size) {
    const float unit = float(size) / kGrid;
    return [=](Vec p) { return drawing(p * (1.0f / unit)) * unit; };
}

Canvas whiteIcon(int size, Shape drawing) {
    Canvas canvas(size, size);
    const float unit = float(size) / kGrid;
    const Mask body = Mask::of(size, size, onGrid(drawing, size));
    // The rim is grown by 2 grid units and serves twice: moved down and blurred as the shadow,
    // then in place as a faint edge that keeps white readable on light ground.
    const Mask rim = Mask::of(size, size, shape::grown(onGrid(drawing, size), 2.0f * unit));
    canvas.fill(rim.shifted(0, 3.5f * unit).blurred(1.5f * unit),
                paint::solid(Rgba::hex(0x1B2250, 0.45f)));
    canvas.fill(rim, paint::solid(Rgba::hex(0x1B2250, 0.22f)));
    // The gradient covers grid rows 14 to 82, roughly the height the drawings occupy, so the icons
    // share the same shading.
    canvas.fill(body, paint::vertical({{0.0f, Rgba::white()}, {1.0f, Rgba::hex(0xDCE6F5)}},
                                      14.0f * unit, 82.0f * unit));
    return canvas;
}

Shape gear() {
    const Vec c{48, 46};
    std::vector<Vec> outline;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        // Teeth are centred 45 degrees apart. Four points each go up from radius 27 to 35.5,
        // across the tip and down again; the polygon joins neighbouring teeth along the valley.
        const float mid = float(i) * 2 * kPi / kTeeth;
        for (auto [offset, radius] :
             {std::pair{-0.30f, 27.0f}, {-0.17f, 35.5f}, {0.17f, 35.5f}, {0.30f, 27.0f}}) {
            const float a = mid + offset;
            outline.push_back(c + Vec{std::cos(a), std::sin(a)} * radius);
        }
    }
    // Growing rounds the corners and takes the tips to radius 38. The hole is cut afterwards, so
    // it keeps its radius of 11.5.
    return shape::subtracted(shape::grown(shape::polygon(outline), 2.5f), shape::circle(c, 11.5f));
}

Shape cross() {
    return shape::united(shape::capsule({28, 26}, {68, 66}, 9.5f),
                         shape::capsule({68, 26}, {28, 66}, 9.5f));
}

Shape speaker() {
    const Shape body = shape::grown(
        shape::polygon({{17, 37}, {31, 37}, {49, 21}, {49, 71}, {31, 55}, {17, 55}}), 2.5f);
    // Both waves share a centre at the mouth of the cone, and direction 0 points right, away from
    // the speaker.
    const Shape nearWave = shape::arc({50, 46}, 15, 7, 0, 0.85f);
    const Shape farWave = shape::arc({50, 46}, 28, 7, 0, 0.85f);
    return shape::united(body, shape::united(nearWave, farWave));
}

Shape phoneShaking() {
    const Shape phone = shape::roundedBox({33, 17, 63, 75}, 7);
    const Shape screen = shape::roundedBox({38, 25, 58, 61}, 2);
    const Shape button = shape::circle({48, 68}, 2.6f);
    // Screen and button are holes, so whatever lies behind the icon shows through them.
    Shape drawing = shape::subtracted(shape::subtracted(phone, screen), button);
    // The arcs are centred on the phone's middle, (48, 46), and repeated on the right and left.
    // The phone reaches 15 units sideways, so radii 22 and 31 stay clear of it.
    for (float direction : {0.0f, kPi}) {
        drawing = shape::united(drawing, shape::arc({48, 46}, 22, 4.5f, direction, 0.42f));
        drawing = shape::united(drawing, shape::arc({48, 46}, 31, 4.5f, direction, 0.32f));
    }
    return drawing;
}

Shape note() {
    const Shape heads =
        shape::united(shape::ellipse({30, 68}, {11, 8.5f}), shape::ellipse({66, 60}, {11, 8.5f}));
    // Each stem overlaps the right side of its head, and the second note is the first moved 36
    // right and 8 up.
    const Shape stems = shape::united(shape::roundedBox({37, 24, 44, 68}, 2),
                                      shape::roundedBox({73, 16, 80, 60}, 2));
    const Shape beam = shape::polygon({{37, 24}, {80, 14}, {80, 27}, {37, 37}});
    return shape::united(heads, shape::united(stems, beam));
}

// A ball with the trail of its travel: the sign for movement on screen.
Shape movingBall() {
    Shape drawing = shape::circle({62, 46}, 16);
    // The middle streak starts 10 units further left than the outer two; each is 16 long and stops
    // short of the ball.
    for (auto [y, from] : {std::pair{32.0f, 24.0f}, {46.0f, 14.0f}, {60.0f, 24.0f}})
        drawing = shape::united(drawing, shape::capsule({from, y}, {from + 16, y}, 4));
    return drawing;
}

}  // namespace

Canvas settings(int size) {
    return whiteIcon(size, gear());
}
Canvas close(int size) {
    return whiteIcon(size, cross());
}
Canvas sound(int size) {
    return whiteIcon(size, speaker());
}
Canvas vibration(int size) {
    return whiteIcon(size, phoneShaking());
}

Canvas music(int size) {
    return whiteIcon(size, note());
}
Canvas motion(int size) {
    return whiteIcon(size, movingBall());
}

Canvas star(int size) {
    Canvas canvas(size, size);
    const float s = float(size);
    // A five-pointed star reaches less far below its centre than above it, so the centre sits a
    // little under the middle. At size 100 it is at 53, the top at 9 and the feet near 89.
    const Vec c{s / 2, s * 0.53f};
    const float outer = s * 0.44f;
    // The points are drawn 4% of the size too short and then grown by as much, which rounds the
    // tips without changing the reach.
    const Shape face = shape::grown(
        shape::polygon(shape::starPoints(c, 5, outer - s * 0.04f, outer * 0.45f, 0)), s * 0.04f);
    Glossy glossy{.face = face,
                  .bounds = {0, c.y - outer, s, c.y + outer * 0.8f},
                  .palette = Palette::from(Rgba::hex(0xFFC928)),
                  .outline = s * 0.045f,
                  .shadowDrop = s * 0.04f,
                  .shadowBlur = s * 0.03f};
    // The gloss is the face shrunk by 7% of the size and cut at the centre line, leaving a
    // coloured margin around it.
    glossy.highlight =
        Glossy::Highlight{shape::intersected(shape::grown(face, -s * 0.07f), shape::above(c.y)),
                          c.y - outer, c.y, 0.6f, 0.1f};
    glossy.paint(canvas);
    return canvas;
}

}  // namespace IconPainter
