/*
 * Drives an engine button with scripted pointer input and checks when its click callback fires and
 * how its image is tinted. SetUp builds the button and hooks a counter to it. Each test then plays
 * a script and runs enough frames for the scripted steps to take effect before it reads the
 * counter or the tint.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Button;
using namespace testing_support;

// A 200 x 100 button at the screen centre (pixels 260..460 x 590..690), counting its clicks.
class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject* object = AddRect(*canvas, "Play", {0, 0}, {200, 100});
        image = object->AddComponent<engine::UiImage>();
        button = object->AddComponent<Button>();
        // The count lives in the fixture, so it can still be read after a listener has destroyed
        // the button.
        button->onClick.AddListener([this] { ++clicks; });
    }

    engine::UiImage* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

struct GestureCase {
    const char* name;
    const char* script;
    int clicks;
    friend void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }
};

class ButtonGestureTest : public ButtonTest, public testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGestureTest, ClickNeedsPressAndReleaseOnTheButton) {
    PlayScript(GetParam().script);
    // Six frames outlast the latest step in the cases, numbered 3.
    RunFrames(6, kTick);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The button spans x 260..460, so 300 and 420 are on it and 600 is off it. The names become test
// name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonGestureTest,
    testing::Values(
        GestureCase{"Tap", "1 tap 360 640", 1},
        GestureCase{"PressMoveWithinRelease", "1 down 300 620\n2 move 420 660\n3 up 420 660", 1},
        GestureCase{"ReleasedElsewhere", "1 down 360 640\n2 move 600 640\n3 up 600 640", 0},
        GestureCase{"PressedElsewhere", "1 down 600 640\n2 move 360 640\n3 up 360 640", 0},
        GestureCase{"PressOnly", "1 down 360 640", 0},
        GestureCase{"TwoTaps", "1 tap 360 640\n3 tap 300 600", 2},
        GestureCase{"TapByName", "1 tap Play", 1}),
    [](const testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST_F(ButtonTest, NotInteractableOrDisabledButtonDoesNotClick) {
    button->SetInteractable(false);
    PlayScript("1 tap 360 640");
    RunFrames(3, kTick);
    EXPECT_EQ(clicks, 0);
    // Interactable goes back on so that the disabled state alone has to stop the second tap.
    button->SetInteractable(true);
    button->SetEnabled(false);
    PlayScript("1 tap 360 640");
    RunFrames(3, kTick);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressDarkensTheGraphicUntilRelease) {
    PlayScript("1 down 360 640\n3 up 360 640");
    // One frame reaches the press at 1 but not the release at 3, so the tint is read while the
    // button is held.
    RunFrames(1, kTick);
    EXPECT_LT(image->StateTint().r, 1.0f);
    EXPECT_GT(image->StateTint().r, 0.5f);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 1, 1, 1})) << "the colour itself is left alone";
    RunFrames(3, kTick);
    EXPECT_EQ(image->StateTint(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(ButtonTest, ListenerMayDestroyTheButton) {
    // The second tap lands where the button was, so a count of 2 would mean it outlived its own
    // click.
    button->onClick.AddListener([this] { engine::Destroy(&button->Owner()); });
    PlayScript("1 tap 360 640\n3 tap 360 640");
    RunFrames(5, kTick);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
