#pragma once

#include <vector>

// Resizes an interleaved float image: area averaging when shrinking (no aliasing on
// supersampled art), bilinear when growing.
std::vector<float> resample(const std::vector<float>& pixels, int width, int height, int channels,
                            int newWidth, int newHeight);
