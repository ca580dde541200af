/*
 * Draws a chip from shapes, gradients and rendered digits, with measures taken as fractions of the
 * chip's side so that it looks alike at different sizes. paint() lets paintBody() lay down the
 * disc and the rim's marks, then puts the number on top; the top value gets rays, sparkles and a
 * crown instead of a rim pattern. Later fills cover earlier ones, so the order of the calls is the
 * order of the layers. The two warning images are separate overlays on the same geometry and do
 * not depend on a value.
 */
#include "ChipPainter.h"

#include "ChipColours.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Must have an entry in kChipColours, because paintCrown() looks its gold up by this value.
constexpr int kTopValue = 1024;

// Radii and spans as fractions of the chip's side.
constexpr float kDiscRadius = 0.48f;
// How much of the outline-coloured disc stays visible around the rim, about 21 pixels on a chip of
// 1000.
constexpr float kRimWidth = 0.021f;
constexpr float kFaceRadius = 0.375f;
// The limits for the number apply to its outlined form, not to the bare digits. The width stays
// below the face's diameter of 0.75.
constexpr float kNumberMaxWidth = 0.64f;
constexpr float kNumberMaxHeight = 0.40f;
constexpr float kLongNumberNarrowing = 0.88f;

// The fractions above turned into pixels for one canvas. `rimMiddle` is the radius halfway between
// face and disc edge, where the rim's marks are centred: 427.5 on a chip of 1000.
struct Geometry {
    float size;
    Vec center;
    float disc;
    float face;
    float rimMiddle;
};

// Reads the width alone, so the canvas is taken to be square.
Geometry geometryOf(const Canvas& canvas) {
    const float s = float(canvas.width());
    return {
        s, {s / 2, s / 2}, s * kDiscRadius, s * kFaceRadius, s * (kDiscRadius + kFaceRadius) / 2};
}

}  // namespace

// Throws for a value without a colour, such as 3. paintBody() asks for the colour before it draws,
// so paint() fails early on such a value.
Rgba ChipPainter::colorOf(int value) {
    for (const ChipColour& chip : kChipColours)
        if (chip.value == value) return Rgba::hex(chip.rgb);
    throw std::invalid_argument("no chip for " + std::to_string(value));
}

Canvas ChipPainter::paint(int value, int size) const {
    Canvas canvas = paintBody(value, size);
    const Palette palette = Palette::from(colorOf(value));
    const Geometry g = geometryOf(canvas);
    if (value == kTopValue) {
        // The number moves down to make room, and has to be painted first because the crown stands
        // just above the box it returns.
        const Box number = paintNumber(canvas, value, palette, g.center.y + g.size * 0.06f);
        paintCrown(canvas, number.y0 - g.size * 0.012f);
    } else {
        paintNumber(canvas, value, palette, g.center.y);
    }
    return canvas;
}

// The chip without its number. The disc comes first, since its opaque fills would hide the marks
// and rays.
Canvas ChipPainter::paintBody(int value, int size) const {
    Canvas canvas(size, size);
    const Palette palette = Palette::from(colorOf(value));
    paintDisc(canvas, palette);
    if (value == kTopValue) {
        paintSunburst(canvas);
        paintSparkleRing(canvas);
    } else {
        paintRimPattern(canvas, value, palette);
    }
    return canvas;
}

// The gradient runs from the centre to the disc's edge, so the middle stop at 0.375 / 0.48, about
// 0.78, falls on the edge of the face.
Canvas ChipPainter::paintWarning(int size) {
    Canvas canvas(size, size);
    const Geometry g = geometryOf(canvas);
    // Strongest on the face, where the number is read, and a little less out to the rim.
    canvas.fill(shape::circle(g.center, g.disc),
                paint::radial(Gradient({{0.0f, Rgba::white(1.0f)},
                                        {kFaceRadius / kDiscRadius, Rgba::white(0.95f)},
                                        {1.0f, Rgba::white(0.8f)}}),
                              g.center, g.disc));
    return canvas;
}

Canvas ChipPainter::paintWarningRing(int size) {
    Canvas canvas(size, size);
    const Geometry g = geometryOf(canvas);
    // A light band between dark edges around the rim: it stands out on every chip colour, and
    // under every colour-vision deficiency, by its shape.
    const float width = g.size * 0.05f;
    const float edge = g.size * 0.014f;
    // `outer` is the outside radius and the thickness is taken inwards from it.
    const auto band = [&](float outer, float thickness) {
        return shape::subtracted(shape::circle(g.center, outer),
                                 shape::circle(g.center, outer - thickness));
    };
    // On a chip of 1000 the dark band covers radii 402 to 480 and the white one 416 to 466,
    // leaving 14 pixels of dark on both sides. The inner radius is still outside the face's 375,
    // so the number stays clear.
    canvas.fill(band(g.disc, width + 2 * edge), paint::solid(Rgba::hex(0x1B1030)));
    canvas.fill(band(g.disc - edge, width), paint::solid(Rgba::white(1.0f)));
    return canvas;
}

// Built from the largest circle to the smallest, so that what is left showing of one layer frames
// the next.
void ChipPainter::paintDisc(Canvas& canvas, const Palette& palette) const {
    const Geometry g = geometryOf(canvas);
    const int n = canvas.width();
    const float top = g.center.y - g.disc;
    const float bottom = g.center.y + g.disc;

    canvas.fill(shape::circle(g.center, g.disc), paint::solid(palette.outline));
    const Shape rim = shape::circle(g.center, g.disc - g.size * kRimWidth);
    // The gradient spans the full disc, although the rim's circle is slightly smaller.
    canvas.fill(rim,
                paint::vertical({{0.0f, palette.light}, {0.5f, palette.base}, {1.0f, palette.dark}},
                                top, bottom));

    // The face sits a step lower than the rim: a dark groove and a shadow along its top.
    canvas.fill(shape::circle(g.center, g.face + g.size * 0.012f),
                paint::solid(palette.outline.withAlpha(0.55f)));
    // Kept as a mask because the face is filled once and then asked for two of its edges.
    const Mask face = Mask::of(n, n, shape::circle(g.center, g.face));
    canvas.fill(face, paint::vertical({{0.0f, palette.base.lighter(0.12f)},
                                       {1.0f, palette.base.lighter(0.05f)}},
                                      g.center.y - g.face, g.center.y + g.face));
    const Mask recess = face.innerEdge(g.size * 0.03f, g.size * 0.012f);
    canvas.fill(recess, paint::solid(palette.dark.withAlpha(0.5f)));
    const Mask lowerLip = face.innerEdge(-g.size * 0.02f, g.size * 0.008f);
    canvas.fill(lowerLip, paint::solid(palette.light.withAlpha(0.45f)));

    // Soft sheen over the upper half, as from a light above.
    const Shape sheen = shape::intersected(
        shape::ellipse({g.center.x, top + g.disc * 0.5f}, {g.disc * 0.72f, g.disc * 0.42f}), rim);
    // The ellipse is centred 0.5 of the disc radius below the top and reaches 0.42 further, so
    // fading to nothing at 0.92 leaves no visible lower edge. Cutting it with the rim's circle
    // keeps it off the outline.
    canvas.fill(sheen, paint::vertical({{0.0f, Rgba::white(0.5f)}, {1.0f, Rgba::white(0.0f)}}, top,
                                       top + g.disc * 0.92f));
}

// Gives a value its own marks on the rim, so that chips differ by shape as well as colour. A value
// without a case, like 1024, gets none.
void ChipPainter::paintRimPattern(Canvas& canvas, int value, const Palette& palette) const {
    const Geometry g = geometryOf(canvas);
    const float band = g.disc - g.face;
    // White with a dark edge, so that the marks show on light chips and dark ones alike.
    const auto fill = [&](const Shape& shape) {
        // The grown dark copy goes first, and the white mark then leaves just its border showing.
        canvas.fill(shape::grown(shape, g.size * 0.007f),
                    paint::solid(palette.outline.withAlpha(0.7f)));
        canvas.fill(shape, paint::solid(Rgba::white(0.9f)));
    };
    // `count` copies of a mark drawn at an angle on the rim's middle, the first at the top.
    const auto around = [&](int count, const auto& markAt) {
        for (int i = 0; i < count; ++i) {
            // Y grows downwards, so minus a quarter turn is the top and the marks go round
            // clockwise: four of them sit at -90, 0, 90 and 180 degrees.
            const float angle = -kPi / 2 + float(i) * 2 * kPi / float(count);
            markAt(angle, g.center + Vec{std::cos(angle), std::sin(angle)} * g.rimMiddle);
        }
    };
    // A half angle of pi to both sides closes the arc into a full ring.
    const auto ringAt = [&](float radius, float width) {
        fill(shape::arc(g.center, radius, width, 0, kPi));
    };
    const auto dashes = [&](int count, float halfAngle) {
        around(count, [&](float angle, Vec) {
            fill(shape::arc(g.center, g.rimMiddle, band * 0.3f, angle, halfAngle));
        });
    };
    const auto dots = [&](int count, float radius) {
        around(count, [&](float, Vec at) { fill(shape::circle(at, radius)); });
    };
    // `inner` is a fraction of `reach`. The reaches used below stay under half the band, which
    // holds the white tips between the face and the disc's edge: 0.46 of a band of 105 pixels is
    // about 48, of 52.5 available. Passing the angle turns a star along with its place on the rim.
    const auto stars = [&](int count, int tips, float reach, float inner) {
        around(count, [&](float angle, Vec at) {
            fill(shape::polygon(shape::starPoints(at, tips, reach, reach * inner, angle)));
        });
    };
    switch (value) {
        case 2:
            ringAt(g.rimMiddle, band * 0.22f);
            break;
        case 4:
            // A dash spans twice its half angle: here about 51 degrees out of every 90, so the
            // gaps are shorter than the dashes.
            dashes(4, kPi / 7);
            break;
        case 8:
            dots(8, band * 0.2f);
            break;
        case 16:
            dashes(8, kPi / 22);
            break;
        case 32:
            // With three tips and an inner radius of half the reach, the inner points lie on the
            // straight edges, so these stars are plain triangles.
            stars(3, 3, band * 0.42f, 0.5f);
            break;
        case 64:
            // Two thin rings either side of the middle, against the single thick one of value 2.
            ringAt(g.rimMiddle - band * 0.2f, band * 0.12f);
            ringAt(g.rimMiddle + band * 0.2f, band * 0.12f);
            break;
        case 128:
            dashes(16, kPi / 80);
            break;
        case 256:
            stars(4, 4, band * 0.46f, 0.4f);
            break;
        case 512:
            stars(6, 5, band * 0.44f, 0.45f);
            break;
        default:
            break;
    }
}

// Twelve stars, 30 degrees apart from the top, alternating large and small so that the large ones
// land on the even steps.
void ChipPainter::paintSparkleRing(Canvas& canvas) const {
    const Geometry g = geometryOf(canvas);
    for (int i = 0; i < 12; ++i) {
        const float angle = float(i) * kPi / 6 - kPi / 2;
        const Vec at = g.center + Vec{std::cos(angle), std::sin(angle)} * g.rimMiddle;
        const float reach = g.size * (i % 2 == 0 ? 0.046f : 0.03f);
        // The glow lies under its star and fades to zero alpha exactly at the circle's radius, so
        // the circle itself does not show.
        canvas.fill(
            shape::circle(at, reach * 1.2f),
            paint::radial({{0.0f, Rgba::hex(0xFFF6C0, 0.85f)}, {1.0f, Rgba::hex(0xFFF6C0, 0.0f)}},
                          at, reach * 1.2f));
        canvas.fill(shape::polygon(shape::starPoints(at, 4, reach, reach * 0.26f, 0)),
                    paint::solid(Rgba::white()));
    }
}

void ChipPainter::paintSunburst(Canvas& canvas) const {
    const Geometry g = geometryOf(canvas);
    const Shape face = shape::circle(g.center, g.face);
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float from = float(i) * 2 * kPi / kRays;
        // Half of the 30-degree step, which makes rays and gaps equally wide.
        const float to = from + kPi / kRays;
        const Shape wedge =
            shape::polygon({g.center, g.center + Vec{std::cos(from), std::sin(from)} * g.size,
                            g.center + Vec{std::cos(to), std::sin(to)} * g.size});
        // The wedge reaches far beyond the face, so the cut with the face's circle gives it a
        // round end. The rays start transparent at the centre and brighten outwards, which keeps
        // the middle quiet behind the number.
        canvas.fill(shape::intersected(wedge, face),
                    paint::radial({{0.0f, Rgba::white(0.0f)}, {1.0f, Rgba::white(0.22f)}}, g.center,
                                  g.face));
    }
}

// `bottom` is the y of the crown's lower edge, and the rest is measured upwards from it. On a chip
// of 1000 with bottom at 300, the band takes 30 and the points 100, so the top is at 170.
void ChipPainter::paintCrown(Canvas& canvas, float bottom) const {
    const Geometry g = geometryOf(canvas);
    const float half = g.size * 0.13f;
    const float height = g.size * 0.1f;
    const float band = g.size * 0.03f;
    const float x = g.center.x;
    const float top = bottom - band - height;
    // Kept in an array because the tips are corners of the outline and also carry the balls drawn
    // later. The middle one is the highest.
    const Vec tips[] = {
        {x - half * 1.05f, top + height * 0.1f}, {x, top}, {x + half * 1.05f, top + height * 0.1f}};
    // Corners run from left to right through tips and notches, and the polygon closes along the
    // band.
    const Shape points = shape::polygon({{x - half, bottom - band},
                                         tips[0],
                                         {x - half * 0.5f, top + height * 0.58f},
                                         tips[1],
                                         {x + half * 0.5f, top + height * 0.58f},
                                         tips[2],
                                         {x + half, bottom - band}});
    // Starts 0.3 of a band above the lower edge of the points, so the two shapes overlap and join
    // without a seam.
    const Shape base =
        shape::roundedBox({x - half, bottom - band * 1.3f, x + half, bottom}, band * 0.4f);
    const Shape crown = shape::grown(shape::united(points, base), g.size * 0.005f);
    const Palette gold = Palette::from(colorOf(kTopValue));
    canvas.fill(shape::grown(crown, g.size * 0.016f), paint::solid(gold.outline));
    canvas.fill(crown, paint::vertical({{0.0f, Rgba::hex(0xFFFBE6)}, {1.0f, Rgba::hex(0xFFD54A)}},
                                       top, bottom));
    // Drawn after the body so that the balls sit on top of the tips; the larger dark circle leaves
    // a ring around the white one.
    for (const Vec& tip : tips) {
        canvas.fill(shape::circle(tip, g.size * 0.024f), paint::solid(gold.outline));
        canvas.fill(shape::circle(tip, g.size * 0.016f), paint::solid(Rgba::white()));
    }
    // The base is 1.3 bands high, so 0.65 puts the jewel at its middle.
    canvas.fill(shape::circle({x, bottom - band * 0.65f}, g.size * 0.014f),
                paint::solid(Rgba::hex(0xFF4F6B)));
}

// Paints the digits centred on `centerY` and returns the box of their outline in canvas pixels,
// which paint() uses to place the crown.
Box ChipPainter::paintNumber(Canvas& canvas, int value, const Palette& palette,
                             float centerY) const {
    const Geometry g = geometryOf(canvas);
    const std::string digits = std::to_string(value);
    const float maxWidth = g.size * kNumberMaxWidth;
    const float maxHeight = g.size * kNumberMaxHeight;
    // Long numbers are narrowed a little so they can stay tall enough to read.
    const float narrowing = digits.size() >= 3 ? kLongNumberNarrowing : 1.0f;
    // Gives two layers: the bare digits at index 0 and their outlined form at index 1.
    const auto renderAt = [&](int size) {
        // The outline is 8.5 % of the font size, rounded, and at least 3 pixels: size 500 gives
        // 43.
        const int outline = std::max(3, int(float(size) * 0.085f + 0.5f));
        std::vector<Mask> layers = fonts_.text(digits, size, {outline});
        // The limit grows with the square of the outline, as an area does, so it keeps pace with
        // the font size.
        layers[1] = layers[1].withSmallHolesFilled(outline * outline / 2);
        // Both layers are brought to one width, since they are later cropped with the same offset
        // and have to stay aligned.
        const int width = int(std::lround(float(layers[0].width()) * narrowing));
        for (Mask& layer : layers) layer = layer.resized(width, layer.height());
        return layers;
    };

    // Render once to learn the proportions, then walk the size down until it fits.
    int size = int(g.size * 0.5f);
    std::vector<Mask> layers = renderAt(size);
    const float fit =
        std::min(maxWidth / float(layers[1].width()), maxHeight / float(layers[1].height()));
    // If the trial at 500 comes out 800 wide against a limit of 640, the fit is 0.8 and the search
    // starts at 402. The extra 2 makes up for rounding, so that a size that still fits is not
    // passed over.
    size = int(float(size) * fit) + 2;
    do {
        // The size is lowered after rendering, so on leaving the loop the layers are the ones that
        // fit, while `size` is already one smaller.
        layers = renderAt(size--);
    } while (float(layers[1].width()) > maxWidth || float(layers[1].height()) > maxHeight);

    // Whole-pixel placement keeps the glyph edges as crisp as the font rendered them.
    const int n = canvas.width();
    const int left = int(std::lround(g.center.x - float(layers[1].width()) / 2));
    const int top = int(std::lround(centerY - float(layers[1].height()) / 2));
    // Cropping from a negative origin moves the mask: starting at -left, -top puts its corner at
    // left, top in a mask as large as the canvas, as fill() needs.
    const Mask fill = layers[0].cropped(-left, -top, n, n);
    const Mask outline = layers[1].cropped(-left, -top, n, n);
    const Mask shadow = outline.shifted(0, g.size * 0.022f).blurred(g.size * 0.008f);
    // Shadow, outline and digits go down in this order, as the outline would otherwise be darkened
    // by its own shadow and the digits hidden under the outline.
    canvas.fill(shadow, paint::solid(palette.outline.darker(0.35f).withAlpha(0.55f)));
    canvas.fill(outline, paint::solid(palette.outline));
    const Box box{float(left), float(top), float(left + layers[1].width()),
                  float(top + layers[1].height())};
    canvas.fill(fill, paint::vertical({{0.0f, Rgba::white()}, {1.0f, Rgba::hex(0xE9EDF5)}}, box.y0,
                                      box.y1));
    return box;
}
