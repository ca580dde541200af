/*
 * Draws a sprite whole, cropped, partly filled or as a 9-slice, and a plain rectangle when there
 * is no sprite. Draw takes its area and colour from Graphic, then pairs a rectangle of source
 * pixels with a rectangle of the layout for each painter call. Source rows run downwards while
 * layout y grows upwards, which DrawSliced has to reconcile.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// As large as fits the area with the source's proportions, centred.
Rect FitAspect(Rect area, const PixelRect& source) {
    // The smaller ratio decides: a 100 x 50 source in a 200 x 200 area gets min(2, 4) = 2, so it
    // is drawn 200 x 100 and 50 above the area's low edge.
    const float scale = std::min(area.width / static_cast<float>(source.w),
                                 area.height / static_cast<float>(source.h));
    const float width = source.w * scale, height = source.h * scale;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

// The middle of the source with the area's proportions.
PixelRect CropToAspect(const PixelRect& source, Rect area) {
    // An empty area has no proportions, and a zero height would be divided by.
    if (area.width <= 0 || area.height <= 0) return source;
    PixelRect part = source;
    const float wide = area.width / area.height;
    // Cuts only the side that is too long: for a square area a 200 x 100 source keeps 100 columns,
    // starting 50 further in. At least one pixel stays, however thin the area.
    if (source.w > source.h * wide)
        part.w = std::max(1, static_cast<int>(std::lround(source.h * wide)));
    else
        part.h = std::max(1, static_cast<int>(std::lround(source.w / wide)));
    part.x += (source.w - part.w) / 2;
    part.y += (source.h - part.h) / 2;
    return part;
}

// One axis of a 9-slice: three spans of the area (from its low end) and of the sprite.
struct SliceAxis {
    std::array<float, 4> area;  // edges, low to high
    std::array<int, 4> source;  // edges in the order the area's spans take them
};

// The low border comes first in the area; borders shrink together when they do not fit.
SliceAxis Slice(float areaStart, float areaLength, int low, int high, int sourceStart,
                int sourceLength, bool sourceRunsBackwards) {
    // Capped at 1 so that borders do not grow. Two borders of 30 in a length of 40 get 40 / 60, so
    // each takes 20 and the middle nothing. The inner max avoids dividing by zero when there are
    // no borders.
    const float fit = std::min(1.0f, areaLength / static_cast<float>(std::max(1, low + high)));
    SliceAxis axis;
    axis.area = {areaStart, areaStart + low * fit, areaStart + areaLength - high * fit,
                 areaStart + areaLength};
    // Start 0, length 100, low 10 and high 20 give 100, 90, 20, 0 here, so the area's lowest span
    // takes source rows 90 to 100.
    if (sourceRunsBackwards)
        axis.source = {sourceStart + sourceLength, sourceStart + sourceLength - low,
                       sourceStart + high, sourceStart};
    else
        axis.source = {sourceStart, sourceStart + low, sourceStart + sourceLength - high,
                       sourceStart + sourceLength};
    return axis;
}

}  // namespace

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetNativeSize() {
    LayoutRect* layout = Owner().Layout();
    if (!sprite_ || !layout) return;
    // With both anchors at one point the size delta is the whole size, one layout unit per source
    // pixel.
    layout->SetAnchorMax(layout->AnchorMin());
    layout->SetSizeDelta(Vec2(sprite_->Rect().w, sprite_->Rect().h));
}

void UiImage::Draw(Painter& painter, const GraphicPass& pass) const {
    const Rect area = PassArea(pass);
    const Color color = PassColor(pass);
    if (!sprite_) return painter.FillRect(area, color);
    const Image& image = *sprite_->GetImage();
    const PixelRect& source = sprite_->Rect();
    switch (type_) {
        case ImageType::Sliced:
            return DrawSliced(painter, area, color);
        case ImageType::Filled: {
            // Clamped again because a registered field can be set without SetFillAmount.
            const float amount = std::clamp(fillAmount_, 0.0f, 1.0f);
            PixelRect part = source;
            // Source and target shrink alike, keeping the left part: 50 columns at 0.3 give 15,
            // drawn over 0.3 of the width. Less than half a column rounds to zero and draws
            // nothing.
            part.w = static_cast<int>(std::lround(source.w * amount));
            if (part.w == 0) return;
            // Fitted with the whole source, not the part, so the scale stays the same while the
            // fill changes.
            const Rect shown = preserveAspect_ ? FitAspect(area, source) : area;
            return painter.DrawImage(image, part,
                                     {shown.x, shown.y, shown.width * amount, shown.height}, color);
        }
        default:
            // Takes precedence over preserveAspect_, which is not looked at here.
            if (cropToFill_)
                return painter.DrawImage(image, CropToAspect(source, area), area, color);
            return painter.DrawImage(image, source,
                                     preserveAspect_ ? FitAspect(area, source) : area, color);
    }
}

void UiImage::DrawSliced(Painter& painter, Rect area, Color color) const {
    const PixelRect& source = sprite_->Rect();
    const SpriteBorder& border = sprite_->Border();
    const SliceAxis columns =
        Slice(area.x, area.width, border.left, border.right, source.x, source.w, false);
    // Image rows run from the top, the area's from the bottom.
    const SliceAxis rows =
        Slice(area.y, area.height, border.bottom, border.top, source.y, source.h, true);
    const Image& image = *sprite_->GetImage();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int left = columns.source[column], right = columns.source[column + 1];
            // Row 0 is the lowest in the area and the source edges fall from there, so a part's
            // top edge is the later entry.
            const int top = rows.source[row + 1], bottom = rows.source[row];
            const Rect part{columns.area[column], rows.area[row],
                            columns.area[column + 1] - columns.area[column],
                            rows.area[row + 1] - rows.area[row]};
            // Skips spans without size, such as a border of zero or a middle that the borders have
            // used up.
            if (right <= left || bottom <= top || part.width <= 0 || part.height <= 0) continue;
            painter.DrawImage(image, {left, top, right - left, bottom - top}, part, color);
        }
    }
}

}  // namespace engine
