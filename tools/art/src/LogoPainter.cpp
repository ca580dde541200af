/*
 * Composes the game's logo: a few chips scattered behind a word whose letters are coloured like
 * chips and slightly tilted. paint() works on an enlarged canvas, draws the chips, has layOut()
 * turn each letter into full-canvas masks, and passes those to paintLetters() before shrinking the
 * result. Sizes derive from the canvas, so the layout follows the requested dimensions.
 */
#include "LogoPainter.h"

#include <cmath>

namespace {

// Each letter uses the entry at its index in kTumbles and in ChipPainter::kValues. A word longer
// than the nine tumbles would read past the end.
const std::string kWord = "Tumbrelix";
// Drawn at twice the final size and shrunk, so rotated letters stay smooth.
constexpr int kSupersample = 2;
const Rgba kInk = Rgba::hex(0x1B2258);

// The rise is a fraction of the canvas height, and a positive one moves the letter down: 0.02 on a
// canvas 400 high is 8 pixels.
struct Tumble {
    float rise;
    float tilt;
};

// Each letter hops and leans a little, like chips settling.
constexpr Tumble kTumbles[] = {{0.02f, -0.07f}, {-0.03f, 0.05f}, {0.03f, -0.03f},
                               {-0.02f, 0.06f}, {0.03f, -0.05f}, {-0.03f, 0.04f},
                               {0.02f, -0.06f}, {-0.02f, 0.05f}, {0.03f, -0.04f}};

// x and y mark the chip's centre; size is a fraction of the width alone, so the chip stays round
// whatever the logo's proportions.
struct ChipSpot {
    int value;
    float x;
    float y;
    float size;
};

// In fractions of the logo's width and height.
constexpr ChipSpot kChipSpots[] = {{128, 0.085f, 0.6f, 0.15f},
                                   {2, 0.19f, 0.17f, 0.085f},
                                   {8, 0.915f, 0.3f, 0.13f},
                                   {32, 0.8f, 0.84f, 0.095f}};

}  // namespace

Canvas LogoPainter::paint(int width, int height) const {
    Canvas canvas(width * kSupersample, height * kSupersample);
    paintChips(canvas);
    paintLetters(canvas, layOut(canvas.width(), canvas.height()));
    return canvas.resized(width, height);
}

std::vector<LogoPainter::Letter> LogoPainter::layOut(int width, int height) const {
    const float targetWidth = float(width) * 0.74f;
    const int probe = 100;
    // Text width grows nearly in step with font size, so one measurement at 100 is enough. If the
    // word is 600 wide there and the target is 1480, the size becomes 246.
    const int size = int(float(probe) * targetWidth / float(fonts_.advance(kWord, probe)));
    const int white = size / 11;
    // The dark outline is counted from the glyph, not from the white one, so it has to include the
    // white width. Size 246 gives 22 and 44, leaving a dark border of 22.
    const int dark = white + size / 11;
    // Measured again at the final size, because the size was rounded down and the word must still
    // be centred.
    const float left = (float(width) - float(fonts_.advance(kWord, size))) / 2;
    const float lineTop = float(height) * 0.5f - float(size) * 0.62f;

    std::vector<Letter> letters;
    for (std::size_t i = 0; i < kWord.size(); ++i) {
        const std::string glyph = kWord.substr(i, 1);
        // The full-line frame keeps the letters on a common baseline; trimmed to their ink, they
        // would be centred by their own heights.
        const auto layers = fonts_.text(glyph, size, {white, dark}, FontLibrary::Frame::FullLine);
        // Measuring the whole text before the letter, rather than adding up single widths, takes
        // in any kerning within it.
        const float pen = left + float(fonts_.advance(kWord.substr(0, i), size));
        // The frame begins the width of the dark outline left of the pen and above the line, hence
        // the subtraction. Half the frame's size then leads to its middle, the point placed() is
        // given.
        const Vec center{pen - float(dark) + float(layers[0].width()) / 2,
                         lineTop - float(dark) + float(layers[0].height()) / 2 +
                             kTumbles[i].rise * float(height)};
        Letter letter{{}, ChipPainter::colorOf(ChipPainter::kValues[i]), {}};
        for (const Mask& layer : layers) {
            letter.layers.push_back(layer.placed(width, height, center, kTumbles[i].tilt));
        }
        // Taken after tilting, so the colour gradient fits the letter as it finally stands.
        letter.box = letter.layers[0].inkBounds();
        letters.push_back(std::move(letter));
    }
    return letters;
}

void LogoPainter::paintChips(Canvas& canvas) const {
    const float w = float(canvas.width());
    const float h = float(canvas.height());
    for (const ChipSpot& spot : kChipSpots) {
        const int size = int(spot.size * w);
        const Canvas chip = chips_.paint(spot.value, 256).resized(size, size);
        const int x = int(spot.x * w) - size / 2;
        const int y = int(spot.y * h) - size / 2;
        Canvas shadow(canvas.width(), canvas.height());
        // Cropping from a negative origin sets the chip's mask into a full-size canvas at x and
        // slightly below y. For a 280-pixel chip the shadow drops 20.
        shadow.fill(chip.coverage()
                        .cropped(-x, -y - size / 14, canvas.width(), canvas.height())
                        .blurred(float(size) / 24),
                    paint::solid(kInk.withAlpha(0.35f)));
        canvas.draw(shadow, 0, 0);
        canvas.draw(chip, x, y);
    }
}

void LogoPainter::paintLetters(Canvas& canvas, const std::vector<Letter>& letters) {
    Mask white(canvas.width(), canvas.height());
    Mask dark(canvas.width(), canvas.height());
    for (const Letter& letter : letters) {
        // The outlines are merged before filling, so one letter's border cannot cover its
        // neighbour's face, and the see-through shadow does not double where letters overlap.
        white = white.unitedWith(letter.layers[1]);
        dark = dark.unitedWith(letter.layers[2]);
    }
    const float depth = float(canvas.height()) * 0.03f;
    canvas.fill(dark.shifted(0, depth).blurred(depth * 0.6f), paint::solid(kInk.withAlpha(0.45f)));
    canvas.fill(dark, paint::solid(kInk));
    canvas.fill(white, paint::vertical({{0.0f, Rgba::white()}, {1.0f, Rgba::hex(0xDDE4F2)}}, 0,
                                       float(canvas.height())));
    for (const Letter& letter : letters) {
        const Palette palette = Palette::from(letter.color);
        const Box& b = letter.box;
        canvas.fill(letter.layers[0], paint::vertical({{0.0f, palette.base.lighter(0.2f)},
                                                       {0.45f, palette.base},
                                                       {1.0f, palette.dark}},
                                                      b.y0, b.y1));
        // The shine covers the top 40% of the letter: a box from 100 to 300 has its line at 180.
        const float shineLine = b.y0 + b.height() * 0.4f;
        // Multiplying the two masks keeps the shine inside the glyph and its soft edges.
        const Mask shine = letter.layers[0].times(
            Mask::of(canvas.width(), canvas.height(), shape::above(shineLine)));
        canvas.fill(shine, paint::vertical({{0.0f, Rgba::white(0.38f)}, {1.0f, Rgba::white(0.1f)}},
                                           b.y0, shineLine));
    }
}
