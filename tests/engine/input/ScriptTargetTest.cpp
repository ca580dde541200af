/*
 * Checks how a script step finds the object it names, by running taps through the UI and noting
 * which buttons were clicked. The fixture builds a panel with three buttons and a Menu component
 * that refers to two of them, and each button adds its name to a shared list. One table covers the
 * ways to write a target; the other tests cover when the lookup happens and what a failed one
 * does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Button;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using namespace testing_support;

// A panel that knows its buttons as the game's panels do: by reference fields.
class Menu : public engine::Component {
public:
    Ref<Button> play;
    Ref<SceneObject> quit;
};

class ScriptTargetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The fields are registered by name so that a script can write Menu.play. One refers to a
        // button component and the other to an object, as a target may go through either.
        engine::ComponentRegistry::Register<Menu>("Menu")
            .Field("play", &Menu::play)
            .Field("quit", &Menu::quit);
        SceneObject* panel = AddRect(*canvas, "Panel", {0, 0}, {600, 800});
        Menu* menu = panel->AddComponent<Menu>();
        menu->play = AddButton(*panel, "Play", {0, 200});
        menu->quit = &AddButton(*panel, "Quit", {0, -200})->Owner();
        AddButton(*panel, "Help", {200, 0});
    }

    Button* AddButton(SceneObject& parent, std::string name, Vec2 centre) {
        SceneObject* object = AddRect(parent, name, centre, {200, 100});
        object->AddComponent<engine::UiImage>();
        auto* button = object->AddComponent<Button>();
        // The name is captured by copy, as the parameter is gone by the time of a click. The
        // captured fixture holds the click list.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

struct TargetCase {
    const char* name;
    const char* target;
    const char* clicked;
    friend void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.target; }
};

// Adds the table's parameter to the same fixture, so the rows use the scene built in its SetUp.
class ScriptTargetFormTest : public ScriptTargetTest,
                             public testing::WithParamInterface<TargetCase> {};

TEST_P(ScriptTargetFormTest, TapOnATargetClicksWhatItNames) {
    PlayScript(std::string("1 tap ") + GetParam().target);
    // A tap presses on one frame and releases on the next, so a single frame would not complete
    // the click.
    RunFrames(3);
    EXPECT_EQ(clicks, std::vector<std::string>{GetParam().clicked});
}

// For the type name Button there are three candidates, and Play, the first one added, is expected.
// A path may start at the root or at an object further down.
INSTANTIATE_TEST_SUITE_P(Forms, ScriptTargetFormTest,
                         testing::Values(TargetCase{"ObjectName", "Help", "Help"},
                                         TargetCase{"PathFromRoot", "Canvas/Panel/Quit", "Quit"},
                                         TargetCase{"PathFromAnObject", "Panel/Quit", "Quit"},
                                         TargetCase{"ComponentType", "Button", "Play"},
                                         TargetCase{"ComponentField", "Menu.play", "Play"},
                                         TargetCase{"ObjectField", "Menu.quit", "Quit"}),
                         [](const testing::TestParamInfo<TargetCase>& info) {
                             return info.param.name;
                         });

TEST_F(ScriptTargetTest, TargetIsLookedUpWhenItsFrameComes) {
    PlayScript("3 tap Later");
    // The script is already playing and one frame has passed when the object is made, so a lookup
    // at the start would have failed. The tap presses on frame 3 and releases on frame 4, within
    // the five frames run in all.
    RunFrames(1);
    SceneObject* later = AddRect(*canvas, "Later", {-200, 0}, {100, 100});
    later->AddComponent<engine::PointerArea>();
    later->AddComponent<Button>()->onClick.AddListener([this] { clicks.push_back("Later"); });
    RunFrames(4);
    EXPECT_EQ(clicks, std::vector<std::string>{"Later"});
}

TEST_F(ScriptTargetTest, MissingTargetIsOneErrorLineAndThePlayGoesOn) {
    canvas->FindChild("Panel/Help")->SetActive(false);
    engine::LogCapture capture;
    // The first four steps each fail for their own reason: no such object, an inactive object, a
    // field Menu doesn't have, and a name nothing here was given. The fifth must still click,
    // which shows that a failed step doesn't stop the script.
    PlayScript("1 tap Nowhere\n2 tap Help\n3 tap Menu.nothing\n4 tap Text\n5 tap Panel/Play\n");
    RunFrames(8);
    const std::vector<std::string> errors = capture.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("line 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Help"), std::string::npos) << "inactive objects are not there";
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

}  // namespace
