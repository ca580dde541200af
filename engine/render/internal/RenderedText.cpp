/*
 * Turns a text and its look into a texture of white pixels whose alpha is the glyph coverage.
 * PixelLook::Of brings the look to pixels, and Update compares that and the text with what the
 * cache slot holds, building anew through Make only on a difference. Make splits the text, settles
 * the size, measures the lines, composes them on one surface and uploads it. Tinted works from
 * that surface, so it needs a Make for a target that draws on the CPU.
 */
#include "engine/render/internal/RenderedText.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/internal/FontLibrary.h"

namespace engine {
namespace {

// At least one pixel, so that a small scale cannot ask for size 0: 14 units at 1.5 give 21, 1 unit
// at 0.3 gives 1.
int ToPixels(float layoutUnits, float canvasScale) {
    return std::max(1, static_cast<int>(std::lround(layoutUnits * canvasScale)));
}

// A text ending in a line break gets an empty last line. The result has at least one line, which
// Measure needs for lines.size() - 1.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

// The lines at one font size: how wide each is and where each begins downwards.
struct Block {
    std::vector<int> widths;
    float lineAdvance = 0;
    int width = 0;
    int height = 0;

    int LineTop(std::size_t line) const {
        return static_cast<int>(std::lround(static_cast<float>(line) * lineAdvance));
    }
};

// The lines drawn at `size` and spaced for `spacedFor` pixels, so that a size rounded up to
// whole pixels does not push the lines apart by more than the scale asks.
Block Measure(FontStyle style, int size, float spacedFor, const std::vector<std::string>& lines,
              float lineSpacing) {
    FontLibrary& fonts = FontLibrary::Shared();
    TTF_Font* font = fonts.Font(style, size);
    Block block;
    if (!font) return block;  // nothing to draw (the font could not be opened at that size)
    block.lineAdvance = std::max(1.0f, fonts.LineSkip(style, spacedFor) * lineSpacing);
    for (const std::string& line : lines) {
        int width = 0, height = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, &height);
        block.widths.push_back(width);
        block.width = std::max(block.width, width);
    }
    block.height = TTF_FontHeight(font) + block.LineTop(lines.size() - 1);
    return block;
}

// The largest size from min to max at which the lines fit the box; the smallest if none.
int FittingSize(FontStyle style, const std::vector<std::string>& lines, const PixelLook& look) {
    // A binary search: from 10 to 20, with 13 the last that fits, it tries 15, 12, 13 and 14. A
    // maximum below the minimum is raised to it, which skips the loop.
    int low = look.minSize, high = std::max(look.minSize, look.maxSize);
    while (low < high) {
        // Rounded up, because low = middle must make progress: between 10 and 11, rounding down
        // would try 10 for ever.
        const int middle = (low + high + 1) / 2;
        const Block block =
            Measure(style, middle, static_cast<float>(middle), lines, look.lineSpacing);
        if (block.width <= look.boxWidth && block.height <= look.boxHeight)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int LineOffset(TextAnchor alignment, int blockWidth, int lineWidth) {
    switch (static_cast<int>(alignment) % 3) {
        case 0:
            return 0;
        case 1:
            return (blockWidth - lineWidth) / 2;
        default:
            return blockWidth - lineWidth;
    }
}

// Lines may overlap with a tight line spacing: the stronger coverage wins.
void MergeCoverage(SDL_Surface& line, SDL_Surface& block, int left, int top) {
    // Both surfaces must be ARGB8888, as coverage is read from the top byte. Rows and columns past
    // the block are cut off; left is not tested for being negative, as no line is measured wider
    // than the block.
    for (int y = 0; y < line.h && top + y < block.h; ++y) {
        if (top + y < 0) continue;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) +
                                                           y * line.pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(block.pixels) + (top + y) * block.pitch);
        for (int x = 0; x < line.w && left + x < block.w; ++x) {
            const Uint32 alpha = std::max(from[x] >> 24, to[left + x] >> 24);
            to[left + x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
}

SDL_Surface* Compose(TTF_Font& font, const std::vector<std::string>& lines, const Block& block,
                     TextAnchor alignment) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Clear white rather than clear black, so that linear filtering at glyph edges mixes in no
    // dark colour.
    SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(&font, lines[i].c_str(), white);
        if (!line) continue;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(line);
        if (!argb) continue;
        MergeCoverage(*argb, *surface, LineOffset(alignment, block.width, block.widths[i]),
                      block.LineTop(i));
        SDL_FreeSurface(argb);
    }
    return surface;
}

}  // namespace

PixelLook PixelLook::Of(const TextLook& look, float canvasScale, Vec2 box) {
    PixelLook pixels;
    pixels.unroundedSize = static_cast<float>(look.fontSize) * canvasScale;
    pixels.fontSize = ToPixels(static_cast<float>(look.fontSize), canvasScale);
    pixels.style = look.style;
    pixels.alignment = look.alignment;
    pixels.lineSpacing = look.lineSpacing;
    pixels.bestFit = look.bestFit;
    // Left at 0 without best fit, so that a resized box does not make two looks unequal and cause
    // a needless new texture.
    if (look.bestFit) {
        pixels.minSize = ToPixels(static_cast<float>(look.minSize), canvasScale);
        pixels.maxSize = ToPixels(static_cast<float>(look.maxSize), canvasScale);
        pixels.boxWidth = static_cast<int>(std::lround(box.x * canvasScale));
        pixels.boxHeight = static_cast<int>(std::lround(box.y * canvasScale));
    }
    return pixels;
}

// The slot must be empty or hold a RenderedText, as the cast does not check. The reference lasts
// only while the slot keeps this object; a later change of look replaces it.
const RenderedText& RenderedText::Update(std::shared_ptr<void>& cache, const TextLook& look,
                                         const PixelLook& pixels, const RenderTarget& target) {
    auto* cached = static_cast<RenderedText*>(cache.get());
    if (cached && cached->Fits(look, pixels, target)) return *cached;
    auto made = std::make_shared<RenderedText>();
    made->text_ = look.text;
    made->pixels_ = pixels;
    made->Make(target);
    cache = made;
    return *made;
}

bool RenderedText::Fits(const TextLook& look, const PixelLook& pixels,
                        const RenderTarget& target) const {
    // A result without a texture fits too, so a text that could not be drawn is not tried again on
    // every call, only once its text or look changes.
    return text_ == look.text && pixels_ == pixels && (!texture_ || texture_->BelongsTo(target));
}

void RenderedText::Make(const RenderTarget& target) {
    if (text_.empty() || !FontLibrary::Shared().HasFonts()) return;
    const std::vector<std::string> lines = SplitLines(text_);
    const int size =
        pixels_.bestFit ? FittingSize(pixels_.style, lines, pixels_) : pixels_.fontSize;
    const float spacedFor = pixels_.bestFit ? static_cast<float>(size) : pixels_.unroundedSize;
    const Block block = Measure(pixels_.style, size, spacedFor, lines, pixels_.lineSpacing);
    // A font that cannot be opened gives a block of 0 x 0, so this also keeps the font pointer
    // below from being dereferenced when null.
    if (block.width <= 0 || block.height <= 0) return;
    SDL_Surface* surface =
        Compose(*FontLibrary::Shared().Font(pixels_.style, size), lines, block, pixels_.alignment);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.Renderer(), surface);
    // The surface is kept or freed before the texture is checked, so a failed upload does not leak
    // it.
    if (target.DrawsOnCpu())
        pixelsMadeFrom_.reset(surface);
    else
        SDL_FreeSurface(surface);
    if (!texture) return;
    texture_ = std::make_shared<OwnedTexture>(texture, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    width_ = block.width;
    height_ = block.height;
    fontSize_ = size;
}

const OwnedTexture* RenderedText::Tinted(std::array<Uint8, 4> tint,
                                         const RenderTarget& target) const {
    if (!pixelsMadeFrom_) return nullptr;
    if (tinted_ && tint_ == tint && tinted_->BelongsTo(target)) return tinted_.get();
    // As SDL tints white: the colour becomes the tint's, the coverage is scaled by its alpha.
    const std::uint32_t colour =
        std::uint32_t{tint[0]} << 16 | std::uint32_t{tint[1]} << 8 | std::uint32_t{tint[2]};
    tintedPixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(pixelsMadeFrom_->pixels) + y * pixelsMadeFrom_->pitch);
        // Coverage 128 under a tint alpha of 128 gives 128 * 128 / 255 = 64.
        for (int x = 0; x < width_; ++x)
            tintedPixels_[static_cast<std::size_t>(y) * width_ + x] =
                (row[x] >> 24) * tint[3] / 255 << 24 | colour;
    }
    // Overwritten in place: the size cannot differ, as Make runs once for each object. A pointer
    // returned earlier then shows the new tint.
    if (tinted_ && tinted_->BelongsTo(target)) {
        SDL_UpdateTexture(tinted_->Get(), nullptr, tintedPixels_.data(), width_ * 4);
    } else {
        SDL_Texture* texture = SDL_CreateTexture(target.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!texture) return nullptr;
        tinted_ = std::make_shared<OwnedTexture>(texture, target);
        SDL_UpdateTexture(texture, nullptr, tintedPixels_.data(), width_ * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    tint_ = tint;
    return tinted_.get();
}

}  // namespace engine
