/*
 * Rasterises shapes into coverage grids and derives new grids by blurring, moving, combining,
 * resizing or rotating them. Each operation returns a fresh mask and leaves its source as it was,
 * so calls can be chained. Pixel (x, y) has its centre at (x + 0.5, y + 0.5), a convention that
 * rasterising, sampling, shifting and placing share. Reads through at() treat everything outside
 * the frame as empty, while set() checks nothing, so writers must stay within the frame.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "Resample.h"

Mask::Mask(int width, int height, float value)
    : width_(width), height_(height), values_(std::size_t(width) * height, value) {}

Mask Mask::of(int width, int height, const Shape& shape) {
    Mask mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance = shape({float(x) + 0.5f, float(y) + 0.5f});
            // Half a pixel either side of the outline becomes the soft edge: a distance of 0 gives
            // 0.5, 0.25 outside gives 0.25, and anything 0.5 or more inside gives 1.
            mask.set(x, y, std::clamp(0.5f - distance, 0.0f, 1.0f));
        }
    }
    return mask;
}

float Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return values_[index(x, y)];
}

// Blends the four nearest pixels, after moving from pixel-centre to index coordinates. sample(1.5,
// 0.5) is exactly at(1, 0), while sample(1.0, 0.5) averages at(0, 0) and at(1, 0).
float Mask::sample(float x, float y) const {
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const float tx = fx - float(x0);
    const float ty = fy - float(y0);
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

// Runs a Gaussian along rows and then columns, which takes far fewer reads than one
// two-dimensional pass. Sigma must be above zero because the kernel divides by it; sigma 3 reaches
// 9 pixels each way.
Mask Mask::blurred(float sigma) const {
    const int reach = int(std::ceil(sigma * 3));
    std::vector<float> kernel;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel.push_back(std::exp(-float(i * i) / (2 * sigma * sigma)));
        total += kernel.back();
    }
    for (float& k : kernel) k /= total;

    const auto pass = [&](const Mask& source, int stepX, int stepY) {
        Mask out(width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float sum = 0;
                for (int i = -reach; i <= reach; ++i) {
                    sum += source.at(x + i * stepX, y + i * stepY) * kernel[i + reach];
                }
                out.set(x, y, sum);
            }
        }
        return out;
    };
    return pass(pass(*this, 1, 0), 0, 1);
}

Mask Mask::shifted(float dx, float dy) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            out.set(x, y, sample(float(x) + 0.5f - dx, float(y) + 0.5f - dy));
    }
    return out;
}

Mask Mask::times(const Mask& other) const {
    Mask out(*this);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.set(x, y, at(x, y) * other.at(x, y));
    }
    return out;
}

Mask Mask::without(const Mask& other) const {
    Mask out(*this);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.set(x, y, at(x, y) * (1.0f - other.at(x, y)));
    }
    return out;
}

Mask Mask::unitedWith(const Mask& other) const {
    Mask out(*this);
    for (int y = 0; y < height_; ++y) {
        // The larger value, not the sum, keeps overlapping soft edges within 0..1.
        for (int x = 0; x < width_; ++x) out.set(x, y, std::max(at(x, y), other.at(x, y)));
    }
    return out;
}

Mask Mask::resized(int width, int height) const {
    Mask out(width, height);
    out.values_ = resample(values_, width_, height_, 1, width, height);
    return out;
}

Mask Mask::placed(int frameWidth, int frameHeight, Vec at, float radians) const {
    Mask out(frameWidth, frameHeight);
    const Vec ownCenter{float(width_) / 2, float(height_) / 2};
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            // Works backwards from each target pixel to its source, so rotation leaves no unfilled
            // pixels.
            const Vec local = (Vec{float(x) + 0.5f, float(y) + 0.5f} - at).rotated(-radians);
            const Vec source = local + ownCenter;
            out.set(x, y, sample(source.x, source.y));
        }
    }
    return out;
}

Mask Mask::cropped(int x, int y, int width, int height) const {
    Mask out(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) out.set(col, row, at(x + col, y + row));
    }
    return out;
}

Box Mask::inkBounds() const {
    // Starts inside out so the first inked pixel sets all four sides. The far sides are exclusive:
    // a lone pixel at (3, 5) gives {3, 5, 4, 6}, and an empty mask keeps the inverted box.
    Box box{float(width_), float(height_), 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) <= 0.0f) continue;
            box.x0 = std::min(box.x0, float(x));
            box.y0 = std::min(box.y0, float(y));
            box.x1 = std::max(box.x1, float(x + 1));
            box.y1 = std::max(box.y1, float(y + 1));
        }
    }
    return box;
}

Mask Mask::withSmallHolesFilled(int maxArea) const {
    Mask out(*this);
    std::vector<bool> seen(values_.size(), false);
    // Soft edge pixels count as open too, so they add to a gap's area and become solid with it.
    // Tests read this mask, not the copy, so filling one gap can't affect the search for another.
    const auto open = [&](int x, int y) { return at(x, y) < 0.999f; };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (seen[index(x, y)] || !open(x, y)) continue;
            // Gather one gap by flood fill, noting whether it reaches the frame's edge.
            std::vector<int> gap;
            bool enclosed = true;
            std::queue<std::pair<int, int>> pending;
            pending.push({x, y});
            seen[index(x, y)] = true;
            while (!pending.empty()) {
                const auto [px, py] = pending.front();
                pending.pop();
                gap.push_back(index(px, py));
                // The search goes on after touching the edge, so the whole region is marked seen
                // and no remainder is later mistaken for an enclosed gap.
                if (px == 0 || py == 0 || px == width_ - 1 || py == height_ - 1) enclosed = false;
                for (auto [nx, ny] :
                     {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    if (seen[index(nx, ny)] || !open(nx, ny)) continue;
                    seen[index(nx, ny)] = true;
                    pending.push({nx, ny});
                }
            }
            if (!enclosed || int(gap.size()) > maxArea) continue;
            for (int i : gap) out.values_[i] = 1.0f;
        }
    }
    return out;
}
