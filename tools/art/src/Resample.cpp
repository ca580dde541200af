/*
 * Resizes in two passes, rows first and then columns, using weights worked out once per axis. The
 * cost per pixel therefore grows with the sum of the taps on both axes, not their product.
 */
#include "Resample.h"

#include <algorithm>
#include <cmath>

namespace {

struct Tap {
    int index;
    float weight;
};

// Source taps for each output sample along one axis.
std::vector<std::vector<Tap>> tapsFor(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    const float scale = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        if (scale >= 1.0f) {
            // Shrinking: each output averages the source span it covers. From 3 to 2 the scale is
            // 1.5, so output 0 takes 2/3 of source 0 and 1/3 of source 1. Equal sizes give one tap
            // of weight 1, a plain copy.
            const float start = float(i) * scale;
            const float end = start + scale;
            for (int s = int(std::floor(start)); s < int(std::ceil(end)); ++s) {
                const float overlap = std::min(end, float(s + 1)) - std::max(start, float(s));
                // Rounding can push the span's end slightly past the source, so the index is held
                // to the last sample.
                if (overlap > 0) taps[i].push_back({std::min(s, from - 1), overlap / scale});
            }
        } else {
            // Growing: the output's centre falls between two sources. From 2 to 4, output 0 lands
            // at -0.25, and both taps clamp to source 0, repeating the edge.
            const float center = (float(i) + 0.5f) * scale - 0.5f;
            const int left = int(std::floor(center));
            const float t = center - float(left);
            taps[i].push_back({std::clamp(left, 0, from - 1), 1.0f - t});
            taps[i].push_back({std::clamp(left + 1, 0, from - 1), t});
        }
    }
    return taps;
}

}  // namespace

std::vector<float> resample(const std::vector<float>& pixels, int width, int height, int channels,
                            int newWidth, int newHeight) {
    const auto across = tapsFor(width, newWidth);
    std::vector<float> wide(std::size_t(newWidth) * height * channels, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            for (const Tap& tap : across[x]) {
                for (int c = 0; c < channels; ++c) {
                    wide[(std::size_t(y) * newWidth + x) * channels + c] +=
                        pixels[(std::size_t(y) * width + tap.index) * channels + c] * tap.weight;
                }
            }
        }
    }
    const auto down = tapsFor(height, newHeight);
    std::vector<float> out(std::size_t(newWidth) * newHeight * channels, 0.0f);
    for (int y = 0; y < newHeight; ++y) {
        for (const Tap& tap : down[y]) {
            for (int i = 0; i < newWidth * channels; ++i) {
                out[std::size_t(y) * newWidth * channels + i] +=
                    wide[std::size_t(tap.index) * newWidth * channels + i] * tap.weight;
            }
        }
    }
    return out;
}
