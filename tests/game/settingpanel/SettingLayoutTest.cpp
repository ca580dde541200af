#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Commom/DragScroll.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/SettingPanel/SettingPanel.h"
#include "Scripts/SettingPanel/TermsPanel.h"
#include "engine/core/LayoutRect.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

// The edges are pixels that belong to the box. By default right and bottom lie before left and
// top, which marks an empty box.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

PixelBox OnScreen(const engine::SceneObject& object) {
    const engine::Rect rect = object.Layout()->LocalRect();
    const glm::mat4 world = object.GetTransform().LocalToWorld();
    const auto corner = [&](float x, float y) {
        return engine::CanvasMapping::Current().CanvasToScreen(
            engine::Vec2(world * glm::vec4(x, y, 0, 1)));
    };
    const engine::Vec2 a = corner(rect.x, rect.y);
    const engine::Vec2 b = corner(rect.x + rect.width, rect.y + rect.height);
    // The lowest and highest values are sorted out here because a corner that is lower in the
    // layout can have the larger y on screen.
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
            static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
}

// The labels' dark blue, not the panel's cream.
bool IsInk(const engine::Image& image, int x, int y) {
    // Four bytes a pixel, row after row. The cast comes before the multiplication, so the offset
    // is worked out in the wider type.
    const std::uint8_t* pixel =
        &image.Pixels()[(static_cast<std::size_t>(y) * image.Width() + x) * 4];
    return pixel[0] < 140 && pixel[1] < 140 && pixel[2] > pixel[0];
}

// Where the ink of a label lies, looked for from its rectangle's left to its switch.
PixelBox InkOf(const engine::Image& image, const PixelBox& label, int stop) {
    // Starts inside out, so the first ink pixel sets all four edges. Without ink, right stays -1,
    // which the test checks for.
    PixelBox ink{image.Width(), image.Height(), -1, -1};
    // The area is cut to the picture. Across, the search runs to the switch and not to the label's
    // own right edge, so text that spills out of its rectangle is still measured.
    for (int y = std::max(label.top, 0); y <= std::min(label.bottom, image.Height() - 1); ++y)
        for (int x = std::max(label.left, 0); x < std::min(stop, image.Width()); ++x)
            if (IsInk(image, x, y)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

class SettingLayoutTest : public testing_support::PlayTest {
protected:
    void TearDown() override {
        PlayTest::TearDown();
        engine::Platform::Stop();
    }
};

// Clear room between every label and its switch, and no label shrunk to fit: the rows read
// as one list.
TEST_F(SettingLayoutTest, EveryLabelStandsWholeAtOneSizeClearOfItsSwitch) {
    ASSERT_TRUE(engine::Platform::Start(true));
    ASSERT_TRUE(engine::Display::Open(true));
    Part<engine::Button>(*Play(), "_setting")->onClick.Invoke();
    RunFrames(60);
    SettingPanel* panel = Find<SettingPanel>();
    ASSERT_NE(panel, nullptr);
    const std::shared_ptr<engine::Image> picture = engine::Display::Capture();
    ASSERT_TRUE(picture);
    const int room = picture->Width() / 45;  // 16 pixels on a 720-pixel screen
    int lowest = picture->Height(), tallest = 0;
    for (const char* row : {"Sound", "Effects", "Vibration", "Motion"}) {
        const engine::SceneObject* label =
            panel->Owner().FindChild(std::string("Frame/") + row + "Label");
        const engine::SceneObject* toggle =
            panel->Owner().FindChild(std::string("Frame/") + row + "Switch");
        ASSERT_TRUE(label && toggle) << row;
        const PixelBox switchBox = OnScreen(*toggle);
        const PixelBox ink = InkOf(*picture, OnScreen(*label), switchBox.left);
        ASSERT_GE(ink.right, 0) << row << ": the label is drawn";
        EXPECT_GE(switchBox.left - ink.right, room) << row;
        lowest = std::min(lowest, ink.bottom - ink.top);
        tallest = std::max(tallest, ink.bottom - ink.top);
    }
    EXPECT_LE(tallest - lowest, 2) << "one size for every label";
}

// On the smallest window every line of the notices reads at a size a player can read, and
// stays inside its box: none runs into the right edge, where it would be cut.
TEST_F(SettingLayoutTest, EveryLineOfTheTermsIsLegibleAndWholeAtTheSmallestWindow) {
    ASSERT_TRUE(engine::Platform::Start(true));
    engine::Display::SetOffscreenSize(360, 640);
    ASSERT_TRUE(engine::Display::Open(true));
    Part<engine::Button>(*Play(), "_setting")->onClick.Invoke();
    Part<engine::Button>(*Find<SettingPanel>(), "_term")->onClick.Invoke();
    RunFrames(60);
    TermsPanel* terms = Find<TermsPanel>();
    ASSERT_NE(terms, nullptr);
    DragScroll& notices = *Part<DragScroll>(*terms, "_notices");
    const PixelBox box = OnScreen(Part<engine::Text>(notices, "_text")->Owner());
    const auto visible = static_cast<std::size_t>(notices.VisibleLines());
    for (std::size_t first = 0; first < notices.LineCount(); first += visible) {
        notices.ScrollTo(first);
        RunFrames(1);
        const std::shared_ptr<engine::Image> picture = engine::Display::Capture();
        ASSERT_TRUE(picture);
        const PixelBox ink = InkOf(*picture, box, box.right + 1);
        if (ink.right < 0) continue;
        ASSERT_LT(ink.right, box.right - 1) << "a line from " << first << " is cut at the right";
        ASSERT_LT(ink.bottom, box.bottom) << "the last line from " << first << " is cut below";
        if (first > 0) continue;
        // The first line ("Tumbrelix is made with the following"), from the top of its tallest
        // letters to the foot of the g: 11 pixels at a font size of 11.
        PixelBox line = box;
        line.bottom = box.top + (box.bottom - box.top) / static_cast<int>(visible);
        const PixelBox head = InkOf(*picture, line, box.right + 1);
        EXPECT_GE(head.bottom - head.top + 1, 10) << "letters a player can read";
    }
}

}  // namespace
