#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundAssets.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteAssets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngEncoder.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

using Rgba = std::array<std::uint8_t, 4>;

// Pixel (x, y) of the test pictures: every pixel tells where it is.
inline Rgba TestPixel(int x, int y) {
    return {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 200, 255};
}

inline std::string TestPicture(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (std::uint8_t channel : TestPixel(x, y)) rgba.push_back(channel);
    return EncodePng(width, height, rgba);
}

inline Rgba PixelOf(const engine::Image& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.Width() + x) * 4;
    const auto& pixels = image.Pixels();
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// The error lines of a capture, checked for the one line a broken file gives.
inline void ExpectOneErrorNaming(const engine::LogCapture& capture, const std::string& file,
                                 const std::string& problem) {
    const std::vector<std::string> errors = capture.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(problem), std::string::npos) << errors[0];
}

// A case with a fresh resource root in a temporary folder, and the engine's kinds of asset
// known to untyped loads as in the program.
class ResourceTest : public EngineTest {
protected:
    ResourceTest() {
        engine::RegisterSpriteAssets();
        engine::RegisterSoundAssets();
    }

    void Write(const std::string& file, const std::string& content) { root.Write(file, content); }

    TempFolder root;
};

}  // namespace testing_support
