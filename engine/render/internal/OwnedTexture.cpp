/*
 * Ties an SDL texture to the renderer that made it and caches one per image. Of looks in the
 * image's slot first and uploads through FromPixels when the slot is empty or its texture belongs
 * to another or a vanished renderer.
 */
#include "engine/render/internal/OwnedTexture.h"

#include "engine/platform/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// Counts from 1, so the serial 0 of a default DrawCommand matches no texture.
std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

OwnedTexture::OwnedTexture(SDL_Texture* texture, const RenderTarget& target)
    : texture_(texture),
      serial_(NextSerial()),
      renderer_(target.Renderer()),
      life_(target.Life()) {}

OwnedTexture::~OwnedTexture() {
    // Destroying a renderer frees its textures, so once its life has ended the pointer must not be
    // freed again.
    if (!life_.expired()) SDL_DestroyTexture(texture_);
}

bool OwnedTexture::BelongsTo(const RenderTarget& target) const {
    // The pointer alone is not enough, because a later renderer may be given the address of a
    // destroyed one.
    return renderer_ == target.Renderer() && !life_.expired();
}

std::shared_ptr<OwnedTexture> OwnedTexture::FromPixels(const RenderTarget& target, int width,
                                                       int height, const void* rgba, int pitch) {
    SDL_Texture* texture = SDL_CreateTexture(target.Renderer(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    auto owned = std::make_shared<OwnedTexture>(texture, target);
    SDL_UpdateTexture(texture, nullptr, rgba, pitch ? pitch : width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return owned;
}

const OwnedTexture* OwnedTexture::Of(const Image& image, const RenderTarget& target) {
    std::shared_ptr<void>& slot = image.GpuCache();
    // The slot has no type of its own; the cast relies on nothing but an OwnedTexture being stored
    // there.
    auto* cached = static_cast<OwnedTexture*>(slot.get());
    if (cached && cached->BelongsTo(target)) return cached;
    std::shared_ptr<OwnedTexture> made =
        FromPixels(target, image.Width(), image.Height(), image.Pixels().data());
    if (!made) {
        Log::Error(std::string("an image cannot be uploaded: ") + SDL_GetError());
        slot.reset();
        return nullptr;
    }
    // Replaces a texture of another renderer. The returned pointer is borrowed and lasts only
    // while the slot holds this texture.
    slot = made;
    return made.get();
}

}  // namespace engine
