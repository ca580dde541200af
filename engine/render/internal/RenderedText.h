#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // Where the CPU draws, SDL blends a tinted copy on a slow path: the pixels in one tint
    // (the colours of a copy tinted by SDL), for the same tint drawn again, as an outline's
    // copies are; the last tint's are kept. nullptr when the target does not draw on the CPU
    // or SDL cannot make them.
    const OwnedTexture* Tinted(std::array<Uint8, 4> tint, const RenderTarget& target) const;

private:
    bool Fits(const TextLook& look, const PixelLook& pixels, const RenderTarget& target) const;
    void Make(const RenderTarget& target);

    std::string text_;
    PixelLook pixels_;
    std::shared_ptr<OwnedTexture> texture_;
    // The pixels the texture was made from, kept where the CPU draws.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixelsMadeFrom_{nullptr, SDL_FreeSurface};
    mutable std::shared_ptr<OwnedTexture> tinted_;
    mutable std::array<Uint8, 4> tint_{};
    mutable std::vector<std::uint32_t> tintedPixels_;
    int width_ = 0;
    int height_ = 0;
    int fontSize_ = 0;
};

}  // namespace engine
