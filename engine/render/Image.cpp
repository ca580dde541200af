#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstring>

namespace engine {
namespace {

std::shared_ptr<Image> CopyRgba(SDL_Surface& surface) {
    const int rowBytes = surface.w * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowBytes) * surface.h);
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::size_t>(row) * surface.pitch, rowBytes);
    return std::make_shared<Image>(surface.w, surface.h, std::move(pixels));
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    assert(pixels_.size() == static_cast<std::size_t>(width_) * height_ * 4);
}

std::shared_ptr<Image> Image::Decode(const std::vector<unsigned char>& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    std::shared_ptr<Image> image = CopyRgba(*rgba);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
