#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>

#include "engine/render/internal/RenderTarget.h"

namespace engine {

class Image;

// A texture of one renderer, destroyed with its holder unless the renderer went first (it
// takes its textures along).
class OwnedTexture {
public:
    OwnedTexture(SDL_Texture* texture, const RenderTarget& target);
    ~OwnedTexture();
    OwnedTexture(const OwnedTexture&) = delete;
    OwnedTexture& operator=(const OwnedTexture&) = delete;

    SDL_Texture* Get() const { return texture_; }
    // Never the same for two textures of the process, unlike their addresses.
    std::uint64_t Serial() const { return serial_; }
    bool BelongsTo(const RenderTarget& target) const;

    // The image's texture for this target, uploaded on first use and kept in the image's
    // cache slot; nullptr (one error line) when SDL refuses it.
    static const OwnedTexture* Of(const Image& image, const RenderTarget& target);
    // Blended, smoothly scaled texture from RGBA pixels, rows `pitch` bytes apart (0: packed);
    // nullptr when SDL refuses it.
    static std::shared_ptr<OwnedTexture> FromPixels(const RenderTarget& target, int width,
                                                    int height, const void* rgba, int pitch = 0);

private:
    SDL_Texture* texture_;
    std::uint64_t serial_;
    SDL_Renderer* renderer_;
    std::weak_ptr<RendererLife> life_;
};

}  // namespace engine
