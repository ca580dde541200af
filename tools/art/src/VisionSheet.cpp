/*
 * Composes labelled sheets that show pictures through simulated colour-vision deficiencies. Both
 * sheets work alike: size the canvas from the grid, fill the background, then draw a label and a
 * recoloured copy for each vision. Recolouring goes pixel by pixel through the linear-light
 * simulation, and the source picture is left as it was.
 */
#include "VisionSheet.h"

#include <string>

#include "ColourVision.h"

namespace {

constexpr int kChip = 120;
constexpr int kGap = 12;
constexpr int kLabel = 220;
constexpr int kMargin = 20;

// The simulation expects linear light while the art stores encoded sRGB, hence the decoding before
// and the encoding after. Alpha passes through, so soft edges keep their coverage.
Rgba seenWith(colour_vision::Vision vision, Rgba colour) {
    using namespace colour_vision;
    const Linear seen = simulate({decoded(colour.r), decoded(colour.g), decoded(colour.b)}, vision);
    return {float(encoded(seen.r)), float(encoded(seen.g)), float(encoded(seen.b)), colour.a};
}

Canvas seenAs(colour_vision::Vision vision, const Canvas& picture) {
    return picture.recoloured([vision](Rgba colour) { return seenWith(vision, colour); });
}

void label(Canvas& sheet, const FontLibrary& fonts, colour_vision::Vision vision, int x, int y) {
    // An empty outline list yields just the plain glyphs, layer 0.
    const Mask text = fonts.text(colour_vision::nameOf(vision), 24, {})[0];
    // A crop that starts at negative coordinates moves the text: with x = 20, its left column
    // lands on sheet column 20. The crop also gives the mask the sheet's size.
    sheet.fill(text.cropped(-x, -y, sheet.width(), sheet.height()), paint::solid(Rgba::white()));
}

}  // namespace

Canvas VisionSheet::composeSeen(const Canvas& picture) const {
    using colour_vision::Vision;
    constexpr Vision kShown[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia};
    constexpr int kLabelHeight = 40;
    const int columns = int(std::size(kShown));
    // The last column needs no gap after it: three pictures 100 wide take 40 + 3 * 112 - 12 = 364
    // pixels.
    Canvas sheet(kMargin * 2 + columns * (picture.width() + kGap) - kGap,
                 kMargin * 2 + kLabelHeight + picture.height());
    sheet.fill(shape::roundedBox({0, 0, float(sheet.width()), float(sheet.height())}, 0),
               paint::solid(Rgba::hex(0x2B2570)));
    for (int i = 0; i < columns; ++i) {
        const int left = kMargin + i * (picture.width() + kGap);
        label(sheet, fonts_, kShown[i], left, kMargin);
        sheet.draw(seenAs(kShown[i], picture), left, kMargin + kLabelHeight);
    }
    return sheet;
}

Canvas VisionSheet::compose() const {
    const int values = int(std::size(ChipPainter::kValues));
    const int rows = int(std::size(colour_vision::kVisions));
    // Ten values and four visions give 40 + 220 + 10 * 132 - 12 = 1568 by 40 + 4 * 132 - 12 = 556
    // pixels.
    Canvas sheet(kMargin * 2 + kLabel + values * (kChip + kGap) - kGap,
                 kMargin * 2 + rows * (kChip + kGap) - kGap);
    sheet.fill(shape::roundedBox({0, 0, float(sheet.width()), float(sheet.height())}, 0),
               paint::solid(Rgba::hex(0x2B2570)));
    // Painted once at normal vision and recoloured for each row, so rows differ in colour alone.
    std::vector<Canvas> plain;
    for (int value : ChipPainter::kValues) plain.push_back(chips_.paint(value, kChip));
    for (int row = 0; row < rows; ++row) {
        const colour_vision::Vision vision = colour_vision::kVisions[row];
        const int top = kMargin + row * (kChip + kGap);
        const Mask name = fonts_.text(colour_vision::nameOf(vision), 24, {})[0];
        // Centres the name on the height of its row of chips.
        sheet.fill(name.cropped(-kMargin, -(top + (kChip - name.height()) / 2), sheet.width(),
                                sheet.height()),
                   paint::solid(Rgba::white()));
        for (int i = 0; i < values; ++i)
            sheet.draw(seenAs(vision, plain[std::size_t(i)]), kMargin + kLabel + i * (kChip + kGap),
                       top);
    }
    return sheet;
}
