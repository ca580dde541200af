#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The pixels of one picture on the CPU side: 8-bit red, green, blue, alpha, rows from the top.
// The renderer keeps its texture for the image in the cache slot, so each image is uploaded
// once and the texture goes with the image.
class Image {
public:
    // rgba holds width * height * 4 bytes.
    Image(int width, int height, std::vector<std::uint8_t> rgba);
    // A PNG; nullptr when the bytes are no PNG, or one over 8192 pixels on a side or over 64 MiB
    // decoded (told from its header, before decoding).
    static std::shared_ptr<Image> Decode(const std::vector<unsigned char>& bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The part from (x, y), from the top left, `width` by `height`, clipped to the picture.
    Image Part(int x, int y, int width, int height) const;

    // Whatever the renderer made of this image; the image only keeps it alive.
    std::shared_ptr<void>& GpuCache() const { return gpuCache_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    mutable std::shared_ptr<void> gpuCache_;
};

}  // namespace engine
