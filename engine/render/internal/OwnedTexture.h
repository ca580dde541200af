#pragma once

#include <SDL_render.h>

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
    bool BelongsTo(const RenderTarget& target) const;

    // The image's texture for this target, uploaded on first use and kept in the image's
    // cache slot; nullptr (one error line) when SDL refuses it.
    static SDL_Texture* Of(const Image& image, const RenderTarget& target);
    // Blended, smoothly scaled texture from RGBA pixels; nullptr when SDL refuses it.
    static std::shared_ptr<OwnedTexture> FromPixels(const RenderTarget& target, int width,
                                                    int height, const void* rgba);

private:
    SDL_Texture* texture_;
    SDL_Renderer* renderer_;
    std::weak_ptr<RendererLife> life_;
};

}  // namespace engine
