#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <SDL_surface.h>

#include "engine/render/Sprite.h"
#include "engine/render/internal/OwnedTexture.h"

namespace engine {

class Image;

// Parts of images scaled, once, to the pixel sizes they are drawn at (a chip's size on this
// screen), for renderers that draw on the CPU: a part drawn at its own size costs a copy, a
// scaled one a resampling of every source pixel. Sizes not drawn for a while are let go.
class ScaledSprites {
public:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // The part's pixels at width x height (RGBA), scaled as SDL scales a copy on the CPU;
    // empty when SDL cannot make them.
    static Surface Scaled(const Image& image, PixelRect part, int width, int height);
    // The part of the image at width x height pixels, made now unless it was already;
    // nullptr when SDL cannot make it. `original` is the image's own texture.
    const OwnedTexture* Get(const Image& image, const OwnedTexture& original, PixelRect part,
                            int width, int height, const RenderTarget& target);
    // Counts frames and lets go of the sizes the last few seconds did not draw.
    void EndFrame();

private:
    struct Key {
        std::uint64_t texture;
        PixelRect part;
        int width, height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<OwnedTexture> texture;
        std::uint64_t lastFrame = 0;
    };

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
