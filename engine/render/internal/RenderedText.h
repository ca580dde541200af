#pragma once

#include <SDL_render.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextLook.h"
#include "engine/render/internal/OwnedTexture.h"

namespace engine {

// A text's look in the pixels of one canvas scale: what its texture depends on.
struct PixelLook {
    int fontSize = 0;
    float unroundedSize = 0;  // fontSize before rounding: what the lines are spaced for
    int minSize = 0;
    int maxSize = 0;
    int boxWidth = 0;  // only for best fit
    int boxHeight = 0;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool bestFit = false;
    friend bool operator==(const PixelLook&, const PixelLook&) = default;

    static PixelLook Of(const TextLook& look, float canvasScale, Vec2 box);
};

// The pixels of one text, white on clear so that any colour is a tint, with the look they
// were made for. Kept in the text's cache slot and made anew only when the look changes.
class RenderedText {
public:
    // The pixels for the look, from the cache when they still fit it.
    static const RenderedText& Update(std::shared_ptr<void>& cache, const TextLook& look,
                                      const PixelLook& pixels, const RenderTarget& target);

    // nullptr when there is nothing to draw (no text, or no font).
    const OwnedTexture* Texture() const { return texture_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixel size the text was drawn at: the look's, or the one best fit chose.
    int FontSize() const { return fontSize_; }

private:
    bool Fits(const TextLook& look, const PixelLook& pixels, const RenderTarget& target) const;
    void Make(const RenderTarget& target);

    std::string text_;
    PixelLook pixels_;
    std::shared_ptr<OwnedTexture> texture_;
    int width_ = 0;
    int height_ = 0;
    int fontSize_ = 0;
};

}  // namespace engine
