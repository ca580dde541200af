/*
 * Resamples parts of images to a wanted pixel size and keeps the results as textures. Get finds
 * one by texture serial, part and size, makes it through Scaled when it is absent or belongs to
 * another target, and stamps it with the current frame. EndFrame advances that frame count and
 * drops entries by their stamps, so it has to run once a frame.
 */
#include "engine/render/internal/ScaledSprites.h"

#include <SDL_surface.h>

#include "engine/render/Image.h"

namespace engine {
namespace {

// About two seconds of frames.
constexpr std::uint64_t kKeptFrames = 120;

std::shared_ptr<OwnedTexture> Scale(const Image& image, PixelRect part, int width, int height,
                                    const RenderTarget& target) {
    const ScaledSprites::Surface scaled = ScaledSprites::Scaled(image, part, width, height);
    if (!scaled) return nullptr;
    return OwnedTexture::FromPixels(target, width, height, scaled->pixels, scaled->pitch);
}

}  // namespace

// Scaled smoothly, channel by channel, so that a part drawn from here looks as it did when SDL
// scaled it while drawing.
ScaledSprites::Surface ScaledSprites::Scaled(const Image& image, PixelRect part, int width,
                                             int height) {
    // The source surface borrows the image's pixels and steps by the whole image's row: in an
    // image 100 wide, a part at (10, 2) starts at byte (2 * 100 + 10) * 4 = 840.
    const std::size_t first = (static_cast<std::size_t>(part.y) * image.Width() + part.x) * 4;
    const Surface source(SDL_CreateRGBSurfaceWithFormatFrom(
                             const_cast<std::uint8_t*>(image.Pixels().data() + first), part.w,
                             part.h, 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface);
    if (!source || !scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr))
        scaled.reset();
    return scaled;
}

std::size_t ScaledSprites::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.texture);
    for (int value : {key.part.x, key.part.y, key.part.w, key.part.h, key.width, key.height})
        hash = hash * 1000003u ^ std::hash<int>{}(value);
    return hash;
}

const OwnedTexture* ScaledSprites::Get(const Image& image, const OwnedTexture& original,
                                       PixelRect part, int width, int height,
                                       const RenderTarget& target) {
    const Key key{original.Serial(), part, width, height};
    auto found = entries_.find(key);
    if (found == entries_.end() || !found->second.texture->BelongsTo(target)) {
        std::shared_ptr<OwnedTexture> made = Scale(image, part, width, height, target);
        if (!made) return nullptr;
        found = entries_.insert_or_assign(key, Entry{std::move(made), 0}).first;
    }
    found->second.lastFrame = frame_;
    return found->second.texture.get();
}

void ScaledSprites::EndFrame() {
    ++frame_;
    // Sweeps only every 120th frame: an entry last drawn at frame 100 stays at 120 and goes at
    // 240, while one drawn at 120 is exactly 120 old at 240 and stays until 360.
    if (frame_ % kKeptFrames != 0) return;
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastFrame > kKeptFrames;
    });
}

}  // namespace engine
