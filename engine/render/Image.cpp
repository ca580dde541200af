/*
 * Turns PNG bytes into packed RGBA pixels held in memory, and cuts rectangles out of them.
 * Decoding first reads the size from the header, then lets SDL_image decode, converts the result
 * to one pixel format and copies it out of SDL's surface. The finished image owns its pixels, so
 * no SDL surface outlives the decoding.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// SDL may pad each row to `pitch` bytes, so rows are copied one by one to leave the padding out.
std::shared_ptr<Image> CopyRgba(SDL_Surface& surface) {
    const int rowBytes = surface.w * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowBytes) * surface.h);
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::size_t>(row) * surface.pitch, rowBytes);
    return std::make_shared<Image>(surface.w, surface.h, std::move(pixels));
}

constexpr std::uint32_t kMostSide = 8192;
// A tighter limit than the sides alone: 8192 x 8192 would take 256 MiB, while 4096 x 4096 takes
// exactly 64 MiB and still passes.
constexpr std::uint64_t kMostDecodedBytes = 64ull << 20;

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Whether the bytes are a PNG whose header declares a picture small enough to decode: the size
// is checked before any pixel is, so a small file cannot make the decoder take gigabytes.
bool IsPngOfBearableSize(const std::vector<unsigned char>& bytes) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return false;
    const std::uint32_t width = BigEndian32(bytes.data() + 16);
    const std::uint32_t height = BigEndian32(bytes.data() + 20);
    // Multiplied in 64 bits, so the product cannot wrap round to a small number.
    return width > 0 && height > 0 && width <= kMostSide && height <= kMostSide &&
           std::uint64_t{width} * height * 4 <= kMostDecodedBytes;
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    assert(pixels_.size() == static_cast<std::size_t>(width_) * height_ * 4);
}

Image Image::Part(int x, int y, int width, int height) const {
    const int left = std::clamp(x, 0, width_);
    const int top = std::clamp(y, 0, height_);
    // Clamped from `left` up, so a negative width gives an empty part. In a picture 10 wide, x =
    // -2 with width 5 keeps columns 0 to 2.
    const int right = std::clamp(x + width, left, width_);
    const int bottom = std::clamp(y + height, top, height_);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(right - left) * (bottom - top) * 4);
    for (int row = top; row < bottom; ++row) {
        const auto start = pixels_.begin() + (static_cast<std::ptrdiff_t>(row) * width_ + left) * 4;
        rgba.insert(rgba.end(), start, start + static_cast<std::ptrdiff_t>(right - left) * 4);
    }
    return Image(right - left, bottom - top, std::move(rgba));
}

std::shared_ptr<Image> Image::Decode(const std::vector<unsigned char>& bytes) {
    if (!IsPngOfBearableSize(bytes)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding
    // succeeded.
    SDL_RWclose(stream);
    if (!decoded) return nullptr;
    // RGBA32 means red, green, blue, alpha in memory order on either endianness, whatever format
    // the PNG decoded to.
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
