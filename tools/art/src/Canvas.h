#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Mask.h"
#include "Paint.h"

struct SDL_RWops;

// A premultiplied float RGBA image that everything is composited into before it is written.
class Canvas {
public:
    Canvas(int width, int height);
    // Read from a PNG file (a screenshot of the game, say).
    static Canvas loadPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Mask& coverage, const Paint& paint);
    void fill(const Shape& shape, const Paint& paint);
    // Cuts a hole: coverage 1 leaves nothing behind.
    void erase(const Mask& coverage);
    void draw(const Canvas& source, int x, int y, float opacity = 1.0f);
    Canvas resized(int width, int height) const;
    Canvas cropped(int x, int y, int width, int height) const;
    Mask coverage() const;
    // Every pixel's straight colour passed through `change`; coverage stays.
    Canvas recoloured(const std::function<Rgba(Rgba)>& change) const;

    // Written with straight alpha; see straightColours() for what empty pixels get.
    void savePng(const std::string& path) const;
    std::vector<unsigned char> pngBytes() const;

private:
    void writePng(SDL_RWops* to, const std::string& what) const;
    std::vector<float> straightColours() const;
    float* texel(int x, int y) { return &texels_[(std::size_t(y) * width_ + x) * 4]; }
    const float* texel(int x, int y) const { return &texels_[(std::size_t(y) * width_ + x) * 4]; }

    int width_;
    int height_;
    std::vector<float> texels_;
};
