#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "tests/engine/ui/UiTest.h"

namespace testing_support {

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kBackground{20, 30, 40, 255};
constexpr Rgba kRed{230, 20, 20, 255};
constexpr Rgba kGreen{20, 220, 40, 255};
constexpr Rgba kBlue{30, 40, 230, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

inline engine::Color ToColor(Rgba rgba) {
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

// A picture whose pixel (x, y) (rows from the top) is paint(x, y), cut as one sprite.
template <class Paint>
std::shared_ptr<engine::Sprite> PaintedSprite(int width, int height, Paint paint,
                                              engine::SpriteBorder border = {}) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (std::uint8_t channel : paint(x, y)) rgba.push_back(channel);
    auto image = std::make_shared<engine::Image>(width, height, std::move(rgba));
    return std::make_shared<engine::Sprite>("painted", image,
                                            engine::PixelRect{0, 0, width, height}, border);
}

inline std::shared_ptr<engine::Sprite> SolidSprite(Rgba colour, int width = 8, int height = 8) {
    return PaintedSprite(width, height, [colour](int, int) { return colour; });
}

// A rectangle of screen pixels: left, top, width, height.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The pixels of a canvas rectangle given by its centre and size, less a margin on each side
// so that smoothed edges do not count.
inline PixelBox ScreenBox(engine::Vec2 centre, engine::Vec2 size, int margin = 2) {
    const engine::CanvasMapping mapping = engine::CanvasMapping::Current();
    const engine::Vec2 topLeft =
        mapping.CanvasToScreen(centre + engine::Vec2(-size.x, size.y) / 2.0f);
    const engine::Vec2 pixels = size * mapping.Scale();
    return {static_cast<int>(topLeft.x) + margin, static_cast<int>(topLeft.y) + margin,
            static_cast<int>(pixels.x) - 2 * margin, static_cast<int>(pixels.y) - 2 * margin};
}

inline Rgba PixelAt(const engine::Image& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.Width() + x) * 4;
    const auto& pixels = image.Pixels();
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

inline bool Near(Rgba a, Rgba b, int tolerance) {
    for (std::size_t i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    return true;
}

// The share (0..1) of the box's pixels that have about that colour.
inline double ShareOf(const engine::Image& image, PixelBox box, Rgba colour, int tolerance = 12) {
    int hits = 0, count = 0;
    for (int y = std::max(0, box.y); y < std::min(image.Height(), box.y + box.h); ++y)
        for (int x = std::max(0, box.x); x < std::min(image.Width(), box.x + box.w); ++x, ++count)
            hits += Near(PixelAt(image, x, y), colour, tolerance);
    return count ? static_cast<double>(hits) / count : 0;
}

// A case on a real off-screen display of 720 x 1280 (canvas scale 1) with a plain background.
class RenderTest : public UiTest {
protected:
    void SetUp() override { Open(720, 1280); }
    void TearDown() override {
        UiTest::TearDown();
        engine::Display::Close();
        engine::Platform::Stop();
    }

    void Open(int width, int height) {
        ASSERT_TRUE(engine::Platform::Start(true));
        ASSERT_TRUE(engine::Display::OpenOffscreen(width, height));
        engine::Display::SetClearColor(ToColor(kBackground));
        UiTest::SetUp();
    }

    // Runs one frame and gives what it drew.
    std::shared_ptr<engine::Image> DrawFrame() {
        RunFrames(1);
        return engine::Display::Capture();
    }
};

}  // namespace testing_support
