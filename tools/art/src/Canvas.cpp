/*
 * Keeps an image as floats with colour premultiplied by alpha, so that compositing is one weighted
 * sum per channel. Pixels come in through loadPng(), which premultiplies, and leave through
 * writePng(), which takes divided-out colours from straightColours() and rounds them to bytes.
 * fill(), erase() and draw() change the canvas in place, while resized(), cropped() and
 * recoloured() return a new one. SDL surfaces and streams sit in unique_ptr, so a throw after a
 * failed call still releases them.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Resample.h"

// Starts fully transparent. The width is widened to size_t first so that the whole product is
// computed in that type.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), texels_(std::size_t(width) * height * 4, 0.0f) {}

Canvas Canvas::loadPng(const std::string& path) {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr read(IMG_Load(path.c_str()), &SDL_FreeSurface);
    if (!read) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order of the machine, which
    // the indices below rely on.
    SurfacePtr surface(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       &SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    Canvas canvas(surface->w, surface->h);
    for (int y = 0; y < canvas.height_; ++y) {
        // Rows are found by pitch, since a surface may pad its rows beyond width * 4 bytes.
        const auto* row =
            static_cast<const Uint8*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < canvas.width_; ++x) {
            float* t = canvas.texel(x, y);
            const float alpha = float(row[x * 4 + 3]) / 255.0f;
            // Premultiplied on the way in: a red byte of 255 with an alpha byte of 51 is stored as
            // 0.2 red, 0.2 alpha.
            for (int c = 0; c < 3; ++c) t[c] = float(row[x * 4 + c]) / 255.0f * alpha;
            t[3] = alpha;
        }
    }
    return canvas;
}

// Source-over with a straight-alpha paint: the paint's alpha times the coverage decides how much
// of the old pixel stays. White at alpha 0.5 under coverage 0.5 adds 0.25 and keeps 0.75 of what
// was there. The mask is read at the canvas's own coordinates, so it has to be laid out for this
// canvas.
void Canvas::fill(const Mask& coverage, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float cover = coverage.at(x, y);
            if (cover <= 0.0f) continue;
            // Paints are sampled at the pixel's centre, hence the half.
            const Rgba c = paint({float(x) + 0.5f, float(y) + 0.5f});
            const float alpha = std::clamp(c.a * cover, 0.0f, 1.0f);
            float* t = texel(x, y);
            const float keep = 1.0f - alpha;
            t[0] = c.r * alpha + t[0] * keep;
            t[1] = c.g * alpha + t[1] * keep;
            t[2] = c.b * alpha + t[2] * keep;
            t[3] = alpha + t[3] * keep;
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    fill(Mask::of(width_, height_, shape), paint);
}

void Canvas::erase(const Mask& coverage) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float keep = 1.0f - std::clamp(coverage.at(x, y), 0.0f, 1.0f);
            for (int c = 0; c < 4; ++c) texel(x, y)[c] *= keep;
        }
    }
}

// Parts of the source that fall outside the canvas are skipped, so x and y may be negative. The
// source is already premultiplied, so its colour is scaled by opacity alone; multiplying by its
// alpha again would darken soft edges.
void Canvas::draw(const Canvas& source, int x, int y, float opacity) {
    for (int sy = 0; sy < source.height_; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            const float* s = source.texel(sx, sy);
            float* t = texel(tx, ty);
            const float keep = 1.0f - s[3] * opacity;
            for (int c = 0; c < 4; ++c) t[c] = s[c] * opacity + t[c] * keep;
        }
    }
}

// Resampling premultiplied values lets transparent pixels weigh nothing, so their colour cannot
// bleed into the edges. The 4 is the number of channels per pixel.
Canvas Canvas::resized(int width, int height) const {
    Canvas out(width, height);
    out.texels_ = resample(texels_, width_, height_, 4, width, height);
    return out;
}

// The rectangle must lie inside the canvas: rows are copied straight across, without the clipping
// that draw() does.
Canvas Canvas::cropped(int x, int y, int width, int height) const {
    Canvas out(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(texel(x, y + row), std::size_t(width) * 4, out.texel(0, row));
    }
    return out;
}

// The callback sees the colour with alpha divided out, so a stored 0.2 at alpha 0.5 arrives as
// 0.4. The alpha it returns is ignored.
Canvas Canvas::recoloured(const std::function<Rgba(Rgba)>& change) const {
    Canvas out(width_, height_);
    for (std::size_t i = 0; i < texels_.size(); i += 4) {
        const float a = texels_[i + 3];
        // Nothing to divide by here; the pixel stays transparent black in the new canvas.
        if (a <= 0) continue;
        const Rgba seen = change({texels_[i] / a, texels_[i + 1] / a, texels_[i + 2] / a, a});
        out.texels_[i] = seen.r * a;
        out.texels_[i + 1] = seen.g * a;
        out.texels_[i + 2] = seen.b * a;
        out.texels_[i + 3] = a;
    }
    return out;
}

Mask Canvas::coverage() const {
    Mask mask(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) mask.set(x, y, texel(x, y)[3]);
    }
    return mask;
}

// Returns three floats per pixel, row by row, without alpha.
std::vector<float> Canvas::straightColours() const {
    // Fully transparent pixels take the colour of their nearest visible neighbours, so that
    // filtered sampling at sprite edges does not pull in black. Each pass grows the coloured
    // area by one pixel, which covers the padding between atlas sprites.
    const std::size_t count = std::size_t(width_) * height_;
    std::vector<float> colour(count * 3, 0.0f);
    std::vector<bool> known(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const float alpha = texels_[i * 4 + 3];
        if (alpha <= 0.0f) continue;
        for (int c = 0; c < 3; ++c) colour[i * 3 + c] = texels_[i * 4 + c] / alpha;
        known[i] = true;
    }
    for (int pass = 0; pass < 8; ++pass) {
        // Newly coloured pixels are marked in a copy, so they become sources in the next pass.
        // Marking them in `known` directly would smear colour along the scan direction within a
        // single pass.
        std::vector<bool> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = std::size_t(y) * width_ + x;
                if (known[i]) continue;
                float sum[3] = {0, 0, 0};
                int found = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) {
                        const std::size_t n = std::size_t(ny) * width_ + nx;
                        if (!known[n]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += colour[n * 3 + c];
                        ++found;
                    }
                }
                // No coloured neighbour yet; a later pass may reach this pixel, and one more than
                // eight pixels away stays black.
                if (found == 0) continue;
                for (int c = 0; c < 3; ++c) colour[i * 3 + c] = sum[c] / float(found);
                next[i] = true;
            }
        }
        known = std::move(next);
    }
    return colour;
}

namespace {

using RwPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

}  // namespace

// The stream stays open and belongs to the caller. A null stream is reported here, which lets both
// callers pass on what SDL gave them unchecked.
void Canvas::writePng(SDL_RWops* to, const std::string& what) const {
    if (!to) throw std::runtime_error("cannot write " + what + ": " + SDL_GetError());
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    const std::vector<float> colour = straightColours();
    // Clamped before the cast, as a value outside 0 to 1 would not fit a byte; 0.5 becomes 127.5
    // and rounds to 128.
    const auto byte = [](float v) {
        return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            const std::size_t i = std::size_t(y) * width_ + x;
            for (int c = 0; c < 3; ++c) row[x * 4 + c] = byte(colour[i * 3 + c]);
            row[x * 4 + 3] = byte(texels_[i * 4 + 3]);
        }
    }
    // The last argument 0 tells SDL_image not to close the stream: the callers' RwPtr does that,
    // and pngBytes() still has to ask for its position.
    if (IMG_SavePNG_RW(surface.get(), to, 0) != 0) {
        throw std::runtime_error("cannot write " + what + ": " + IMG_GetError());
    }
}

void Canvas::savePng(const std::string& path) const {
    const RwPtr file(SDL_RWFromFile(path.c_str(), "wb"), &SDL_RWclose);
    writePng(file.get(), path);
}

// The memory stream cannot grow, so the buffer is sized up front: a 16 by 16 image gets 16 * 65 +
// 4096 = 5136 bytes, one extra per row for PNG's filter byte.
std::vector<unsigned char> Canvas::pngBytes() const {
    // More than a PNG of this size takes even uncompressed.
    std::vector<unsigned char> bytes(std::size_t(height_) * (std::size_t(width_) * 4 + 1) + 4096);
    const RwPtr memory(SDL_RWFromMem(bytes.data(), int(bytes.size())), &SDL_RWclose);
    writePng(memory.get(), "a PNG in memory");
    // After writing, the stream's position is the PNG's length, so the unused tail is cut off.
    bytes.resize(std::size_t(SDL_RWtell(memory.get())));
    return bytes;
}
