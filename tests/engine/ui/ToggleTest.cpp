/*
 * Checks that a Toggle flips on a click, announces changes of its value, and shows the matching
 * sprite on its target image. The fixture records each announced value in a list, so cases can
 * tell a missing announcement from a repeated one. State can change by a tap or by code, and the
 * cases compare both ways.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Toggle;
using namespace testing_support;

// The cases compare sprites by pointer, so one opaque white pixel is enough as content.
std::shared_ptr<engine::Sprite> NamedSprite(std::string name) {
    auto image = std::make_shared<engine::Image>(1, 1, std::vector<std::uint8_t>(4, 255));
    return std::make_shared<engine::Sprite>(std::move(name), image, engine::PixelRect{0, 0, 1, 1});
}

// A switch at the screen centre that notes the values it announces.
class ToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject* object = AddRect(*canvas, "Sound", {0, 0}, {136, 72});
        image = object->AddComponent<engine::UiImage>();
        toggle = object->AddComponent<Toggle>();
        toggle->onValueChanged.AddListener([this](bool on) { announced.push_back(on); });
    }

    void Tap() {
        PlayScript("1 tap 360 640");
        RunFrames(3);
    }

    engine::UiImage* image = nullptr;
    Toggle* toggle = nullptr;
    std::vector<bool> announced;
};

TEST_F(ToggleTest, ClickFlipsAndNotifiesOnce) {
    Tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(announced, std::vector<bool>{true});
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SetIsOnNotifiesOnlyOnAChange) {
    // A new toggle is off, so this is no change and must stay silent.
    toggle->SetIsOn(false);
    EXPECT_TRUE(announced.empty());
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(announced, std::vector<bool>{true});
    // The state changes but the list stays as it was.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(announced, std::vector<bool>{true});
}

TEST_F(ToggleTest, NotInteractableToggleIgnoresClicksButNotCode) {
    toggle->SetInteractable(false);
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    // The flag blocks the pointer only; a change made by code still takes effect and is announced.
    toggle->SetIsOn(true);
    EXPECT_EQ(announced, std::vector<bool>{true});
}

TEST_F(ToggleTest, TargetImageShowsTheStateSprite) {
    auto on = NamedSprite("switch_on"), off = NamedSprite("switch_off");
    toggle->SetStateSprites(on, off);
    EXPECT_EQ(image->GetSprite(), off);
    Tap();
    EXPECT_EQ(image->GetSprite(), on);
    // The silent setter skips the listeners but must still update the picture.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(image->GetSprite(), off);

    // The knob has no sprite of its own. Becoming the target gives it the one for the current
    // state at once, without waiting for the next change.
    auto* knob =
        AddRect(toggle->Owner(), "knob", {0, 0}, {10, 10})->AddComponent<engine::UiImage>();
    toggle->SetTargetImage(knob);
    EXPECT_EQ(knob->GetSprite(), off);
    toggle->SetIsOn(true);
    EXPECT_EQ(knob->GetSprite(), on);
}

}  // namespace
