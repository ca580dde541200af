#include "AppIconPainter.h"

#include "PlayfieldPainter.h"

namespace AppIconPainter {

namespace {

// Everything is painted once at this size and shrunk, so small icons are averaged, not
// painted coarsely.
constexpr int kMaster = 1024;
constexpr int kChip = 2;

// The chip, `share` of the width across, over `backdrop`.
Canvas withChip(Canvas backdrop, const ChipPainter& chips, float share) {
    const int size = int(float(kMaster) * share);
    const int at = (kMaster - size) / 2;
    backdrop.draw(chips.paint(kChip, size), at, at);
    return backdrop;
}

}  // namespace

Canvas icon(const ChipPainter& chips, int size) {
    Canvas tile = PlayfieldPainter::background(kMaster, kMaster);
    const float margin = kMaster * 0.04f;
    const Shape inside =
        shape::roundedBox({margin, margin, kMaster - margin, kMaster - margin}, kMaster * 0.2f);
    tile.erase(Mask::of(kMaster, kMaster, [&](Vec p) { return -inside(p); }));
    return withChip(std::move(tile), chips, 0.74f).resized(size, size);
}

Canvas maskable(const ChipPainter& chips, int size) {
    return withChip(PlayfieldPainter::background(kMaster, kMaster), chips, 0.62f)
        .resized(size, size);
}

Canvas favicon(const ChipPainter& chips, int size) {
    return withChip(Canvas(kMaster, kMaster), chips, 1.0f).resized(size, size);
}

}  // namespace AppIconPainter
