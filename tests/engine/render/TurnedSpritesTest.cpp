#include "engine/render/internal/TurnedSprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/render/internal/ScaledSprites.h"

namespace {

using engine::DrawCommand;
using engine::Image;
using engine::OwnedTexture;
using engine::PixelRect;
using engine::RenderTarget;
using engine::TurnedSprites;

constexpr int kSide = 256;
constexpr int kScreen = 300;

// A chip of 256 pixels with rings, spokes and a soft rim on a clear ground, so that every
// resampling and every wrong angle shows.
std::shared_ptr<Image> ChipImage() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) - 127.5f, dy = static_cast<float>(y) - 127.5f;
            const float radius = std::sqrt(dx * dx + dy * dy);
            const bool ring = static_cast<int>(radius / 9) % 2 == 0;
            const bool spoke = static_cast<int>((std::atan2(dy, dx) + 4) * 5) % 2 == 0;
            const std::uint8_t alpha = radius > 124 ? 0 : radius > 118 ? 128 : 255;
            for (int channel : {ring ? 240 : 60, spoke ? 200 : 30, x, int{alpha}})
                rgba.push_back(static_cast<std::uint8_t>(channel));
        }
    return std::make_shared<Image>(kSide, kSide, std::move(rgba));
}

struct Difference {
    int largest = 0;
    double mean = 0;  // over the colour channels of every pixel
};

Difference Compare(const Image& a, const Image& b) {
    Difference difference;
    long long sum = 0, count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        if (i % 4 == 3) continue;
        const int apart = std::abs(int(a.Pixels()[i]) - int(b.Pixels()[i]));
        difference.largest = std::max(difference.largest, apart);
        sum += apart, ++count;
    }
    difference.mean = static_cast<double>(sum) / static_cast<double>(count);
    return difference;
}

// A chip as the painter hands it on: turned about the centre of its target, on fractions of
// pixels, from the image's own texture.
struct Chip {
    float size = 101.6f;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::array<Uint8, 4> tint{255, 255, 255, 255};
};

class TurnedSpritesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Platform::Start(true));
        target_ = RenderTarget::OpenOffscreen(kScreen, kScreen);
        ASSERT_TRUE(target_);
        original_ = OwnedTexture::Of(*image_, *target_);
        ASSERT_TRUE(original_);
    }
    void TearDown() override {
        target_.reset();
        engine::Platform::Stop();
    }

    DrawCommand Command(const Chip& chip) const {
        const SDL_Rect part{0, 0, kSide, kSide};
        DrawCommand command(*original_, &part,
                            {kScreen / 2 - chip.size / 2 + 0.3f, kScreen / 2 - chip.size / 2 + 0.7f,
                             chip.size, chip.size},
                            chip.tint);
        command.turned = true;
        command.degrees = chip.degrees;
        command.flip = chip.flip;
        return command;
    }

    std::shared_ptr<Image> Drawn(const DrawCommand& command) const {
        SDL_SetRenderDrawColor(target_->Renderer(), 20, 30, 40, 255);
        SDL_RenderClear(target_->Renderer());
        command.Issue(*target_->Renderer());
        return target_->ReadPixels();
    }

    // As the painter drew it before: SDL turns a copy at the shown size.
    std::shared_ptr<Image> TurnedBySdl(const Chip& chip) {
        DrawCommand command = Command(chip);
        const OwnedTexture* shown =
            scaled_.Get(*image_, *original_, PixelRect{0, 0, kSide, kSide},
                        static_cast<int>(chip.size), static_cast<int>(chip.size), *target_);
        EXPECT_TRUE(shown);
        command.texture = shown->Get();
        command.source = {};
        return Drawn(command);
    }

    std::shared_ptr<Image> FromTurns(const Chip& chip) {
        DrawCommand command = Command(chip);
        EXPECT_TRUE(turns_.ToCopy(command, *image_, *original_, *target_));
        EXPECT_FALSE(command.turned);
        return Drawn(command);
    }

    std::shared_ptr<Image> image_ = ChipImage();
    std::unique_ptr<RenderTarget> target_;
    const OwnedTexture* original_ = nullptr;
    engine::ScaledSprites scaled_;
    TurnedSprites turns_;
};

// A chip first drawn at an angle is drawn with the turn made for it: as SDL draws it.
TEST_F(TurnedSpritesTest, ATurnMadeForItsAngleIsDrawnAsSdlTurnsTheChip) {
    const std::vector<Chip> chips{
        {101.6f, 0},
        {101.6f, 17.3},
        {101.6f, 18.5},  // in the same frame: not drawn from the turn of 17.3
        {101.6f, 90},
        {101.6f, -133.7},
        {64.2f, 45},
        {64.2f, 200.5, SDL_FLIP_HORIZONTAL},
        {130.0f, 311, SDL_FLIP_NONE, {255, 128, 128, 150}},
    };
    for (const Chip& chip : chips) {
        const Difference difference = Compare(*FromTurns(chip), *TurnedBySdl(chip));
        EXPECT_EQ(difference.largest, 0) << chip.size << " px at " << chip.degrees;
    }
    EXPECT_EQ(turns_.TurnCount(), chips.size());
}

// A chip that keeps turning is drawn from the nearest turn of an earlier frame while one is
// within MostError degrees: its rings and spokes move by a fraction of a pixel, which shows at
// their edges and hardly on the whole.
TEST_F(TurnedSpritesTest, ATurningChipUsesTheNearestTurnWithinTheError) {
    struct Step {
        double degrees;
        std::size_t turns;  // kept after drawing it
        bool made;          // a turn was made for this angle
    };
    const std::vector<Step> steps{{30, 1, true},    {31, 1, false},  {32.5, 1, false},
                                  {27.5, 1, false}, {33.5, 2, true}, {35.5, 2, false},
                                  {389, 2, false},  {26.9, 3, true}};
    for (const Step& step : steps) {
        const Chip chip{101.6f, step.degrees};
        const Difference difference = Compare(*FromTurns(chip), *TurnedBySdl(chip));
        turns_.EndFrame();
        EXPECT_EQ(turns_.TurnCount(), step.turns) << step.degrees;
        if (step.made) {
            EXPECT_EQ(difference.largest, 0) << step.degrees;
        } else {
            EXPECT_GT(difference.mean, 0) << step.degrees;
            EXPECT_LT(difference.mean, 1.5) << step.degrees;
        }
    }
}

// Turns hold no more than their bound, letting go of the least recently drawn, and none are
// kept once they have not been drawn for a while.
TEST_F(TurnedSpritesTest, TurnsStayWithinTheirBound) {
    const std::size_t bound = 400 * 1024;  // about 9 turns of a chip of 101 pixels
    TurnedSprites turns(bound);
    std::size_t largest = 0;
    for (int step = 0; step < 72; ++step) {
        DrawCommand command = Command({101.6f, 5.0 * step});
        ASSERT_TRUE(turns.ToCopy(command, *image_, *original_, *target_));
        largest = std::max(largest, turns.Bytes());
        turns.EndFrame();
    }
    EXPECT_LE(largest, bound);
    EXPECT_GT(turns.Bytes(), bound / 2);
    // The last angle's turn is kept; another is made within the bound.
    const std::size_t kept = turns.TurnCount();
    DrawCommand again = Command({101.6f, 355});
    ASSERT_TRUE(turns.ToCopy(again, *image_, *original_, *target_));
    EXPECT_EQ(turns.TurnCount(), kept);
    DrawCommand another = Command({64.2f, 0});
    ASSERT_TRUE(turns.ToCopy(another, *image_, *original_, *target_));
    EXPECT_LE(turns.Bytes(), bound);
    for (int frame = 0; frame < 20 * 60; ++frame) turns.EndFrame();
    EXPECT_EQ(turns.Bytes(), 0u);
    EXPECT_EQ(turns.TurnCount(), 0u);
}

}  // namespace
