#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Display;
using engine::SceneObject;
using engine::UiImage;
using engine::Vec2;
using namespace testing_support;

constexpr int kChips = 12;
constexpr int kSteps = 14;

// A chip-like sprite of 256 pixels: rings and spokes on a clear ground, so that every
// resampling shows.
std::shared_ptr<engine::Sprite> ChipSprite() {
    return PaintedSprite(256, 256, [](int x, int y) {
        const float dx = static_cast<float>(x) - 127.5f, dy = static_cast<float>(y) - 127.5f;
        const float radius = std::sqrt(dx * dx + dy * dy);
        if (radius > 124) return Rgba{0, 0, 0, 0};
        const bool ring = static_cast<int>(radius / 9) % 2 == 0;
        // Adding 4 keeps the angle positive (about 0.86 to 7.14), so the cast rounds down all the
        // way round. With negative angles it would round towards zero and make the spoke at angle
        // 0 twice as wide.
        const bool spoke = static_cast<int>((std::atan2(dy, dx) + 4) * 5) % 2 == 0;
        return Rgba{static_cast<std::uint8_t>(ring ? 240 : 60),
                    static_cast<std::uint8_t>(spoke ? 200 : 30), static_cast<std::uint8_t>(x),
                    static_cast<std::uint8_t>(radius > 118 ? 128 : 255)};
    });
}

// The screen of a game: a background stretched over the screen, a sliced container, a text
// and turned chips of many sizes, one mirrored, one faded, one upright. `step` changes it
// now and then, at the start of the frame order and in its middle.
class KeptDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto background = PaintedSprite(90, 160, [](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y),
                        static_cast<std::uint8_t>(200 - x), 255};
        });
        // The background is 40 units narrower than the 720 pixel screen, so the clear colour stays
        // in view beside it and its change at step 8 can be measured.
        AddImage({0, 0}, {680, 1280}, background);
        auto frame = PaintedSprite(30, 30,
                                   [](int x, int y) {
                                       return x < 10 || y < 10 ? kGreen : Rgba{200, 200, 255, 90};
                                   },
                                   {10, 10, 10, 10});
        AddImage({0, -100}, {600, 800}, frame)->SetType(engine::ImageType::Sliced);
        label_ = AddRect(*canvas, "label", {-100, 500}, {300, 60})->AddComponent<engine::Text>();
        label_->SetFontSize(40);
        const auto chip = ChipSprite();
        for (int i = 0; i < kChips; ++i) {
            // Sizes run from 50 to 156.7 units, so the one 256 pixel sprite is scaled by a
            // different factor for each chip.
            const float size = 50.0f + 9.7f * static_cast<float>(i);
            chips_.push_back(AddImage({-250.0f + 100.0f * static_cast<float>(i % 6),
                                       -350.0f + 180.0f * static_cast<float>(i / 6)},
                                      {size, size}, chip));
        }
        chips_[3]->Owner().GetTransform().SetLocalScale({-1, 1, 1});
        chips_[5]->SetColor({1, 0.5f, 0.5f, 0.6f});
    }

    UiImage* AddImage(Vec2 centre, Vec2 size, std::shared_ptr<engine::Sprite> sprite) {
        auto* image = AddRect(*canvas, "image", centre, size)->AddComponent<UiImage>();
        image->SetSprite(std::move(sprite));
        return image;
    }

    void Show(int step) {
        label_->SetText(step < 6 ? "Score 10" : "Score 20");
        for (int i = 0; i < kChips; ++i) {
            float turn = i == 7 ? 0 : 0.4f * static_cast<float>(i) + 0.1f;
            // Chip 1 goes from 0.5 to 0.8 radians at step 4 and stays there. The angle is set, not
            // added to, so repeated calls do not turn it further.
            if (i == 1 && step >= 4) turn += 0.3f;
            chips_[i]->Owner().GetTransform().SetLocalRotation(
                glm::angleAxis(turn, engine::Vec3(0, 0, 1)));
        }
        Display::SetClearColor(step < 8 ? ToColor(kBackground) : ToColor(kBlue));
        chips_[0]->Owner().SetActive(step < 9);
    }

    std::vector<std::shared_ptr<engine::Image>> DrawSteps() {
        std::vector<std::shared_ptr<engine::Image>> frames;
        for (int step = 0; step < kSteps; ++step) {
            Show(step);
            frames.push_back(DrawFrame());
        }
        return frames;
    }

    // The chips come to rest four at a time, from the first drawn to the last; then one of
    // the last is hit and turns for a few frames, and rests again. Moving chips turn by 10
    // degrees a frame, so that each is drawn at angles turned for it.
    std::vector<std::shared_ptr<engine::Image>> DrawSettling(bool kept) {
        Display::KeepDrawings(kept);
        std::vector<std::shared_ptr<engine::Image>> frames;
        std::vector<int> turnedFrames(kChips, 0);
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            for (int i = 0; i < kChips; ++i) {
                const bool hit = i == kHitChip && frame >= kHitFrame && frame < kHitFrame + 3;
                if (frame < 2 + 14 * (i / 4) || hit) ++turnedFrames[i];
                const float turn = 0.4f * static_cast<float>(i) +
                                   glm::radians(10.0f * static_cast<float>(turnedFrames[i]));
                chips_[i]->Owner().GetTransform().SetLocalRotation(
                    glm::angleAxis(turn, engine::Vec3(0, 0, 1)));
            }
            frames.push_back(DrawFrame());
        }
        return frames;
    }
    static constexpr int kSettlingFrames = 56;
    static constexpr int kHitChip = 9;
    static constexpr int kHitFrame = 46;

    engine::Text* label_ = nullptr;
    std::vector<UiImage*> chips_;
};

// Reads b at the positions of a's bytes, so both images must have the same size.
int LargestDifference(const engine::Image& a, const engine::Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i)
        largest = std::max(largest, std::abs(int(a.Pixels()[i]) - int(b.Pixels()[i])));
    return largest;
}

TEST_F(KeptDrawingTest, FramesLookAsWhenEverySpriteIsScaledAndTurnedEachFrame) {
    const auto kept = DrawSteps();
    // Switched off only after the first run, so that kept holds the frames drawn with the feature
    // on.
    Display::KeepDrawings(false);
    const auto drawn = DrawSteps();
    for (int step = 0; step < kSteps; ++step) {
        ASSERT_TRUE(kept[step] && drawn[step]);
        // A channel may differ by 3 of 255, which leaves room for rounding but not for a stale or
        // misplaced sprite.
        EXPECT_LE(LargestDifference(*kept[step], *drawn[step]), 3) << "step " << step;
    }
    // The changes show: the turned chip, the text, the clear colour, the hidden chip.
    for (int step : {4, 6, 8, 9}) EXPECT_GT(LargestDifference(*kept[step - 1], *kept[step]), 100);
}

// A chip of the kept opening that moves again is drawn over a kept shorter opening: the
// frames still look as when everything is drawn each frame.
TEST_F(KeptDrawingTest, FramesLookTheSameWhileChipsComeToRestAndOneMovesAgain) {
    const auto kept = DrawSettling(true);
    const auto drawn = DrawSettling(false);
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        ASSERT_TRUE(kept[frame] && drawn[frame]);
        // 4: a copy scaled ahead and one SDL scales while turning it differ by up to 4 at some
        // of these angles, kept opening or not.
        EXPECT_LE(LargestDifference(*kept[frame], *drawn[frame]), 4) << "frame " << frame;
    }
    EXPECT_GT(LargestDifference(*kept[kHitFrame - 1], *kept[kHitFrame]), 100);
}

}  // namespace
