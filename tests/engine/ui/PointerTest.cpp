/*
 * Checks which scene object receives a scripted press, release and click when widgets overlap,
 * nest, scale or sit on different canvases. Listener components append "name:event" strings to one
 * shared list, and the tests compare that list with the expected order. Positions are mostly given
 * in canvas units from the screen centre and turned into screen pixels by TapAt. The list has to
 * be emptied between taps that are checked separately.
 */
#include "engine/ui/PointerEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::PointerEvent;
using engine::SceneObject;
using engine::Vec2;
using namespace testing_support;

// Shared by the listeners of all objects, so it shows the order of events across objects as well
// as who got them. It outlives each fixture, which is why SetUp clears it.
std::vector<std::string> reports;

// Notes the pointer reports its object gets.
class Listener : public engine::Component {
public:
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    // Overwritten by each report, so after a full tap it holds the click.
    PointerEvent last;

private:
    void Note(const char* what, const PointerEvent& e) {
        reports.push_back(Owner().Name() + ":" + what);
        last = e;
    }
};

class PointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reports.clear();
    }

    // A raycast-target image that notes its reports.
    SceneObject* AddWidget(SceneObject& parent, std::string name, Vec2 centre, Vec2 size) {
        SceneObject* object = AddRect(parent, std::move(name), centre, size);
        object->AddComponent<engine::UiImage>();
        object->AddComponent<Listener>();
        return object;
    }

    // A tap at a canvas point (the screen is 720 x 1280 at scale 1).
    void TapAt(Vec2 point) {
        // Canvas y grows upwards and screen y downwards, hence the subtraction: {90, 40} becomes
        // pixel 450 600.
        PlayScript("1 tap " + std::to_string(360 + point.x) + " " + std::to_string(640 - point.y));
        RunFrames(3, kTick);
    }
};

TEST_F(PointerTest, TopMostWidgetGetsThePressAndTheClick) {
    AddWidget(*canvas, "back", {0, 0}, {400, 400});
    SceneObject* front = AddWidget(*canvas, "front", {50, 0}, {100, 100});
    // The badge is placed relative to front, so its centre is at {90, 40} on the canvas and it
    // covers x 80..100, y 30..50. That point lies inside all three widgets, while {50, 0} misses
    // the badge and {-150, 0} hits back alone.
    AddWidget(*front, "badge", {40, 40}, {20, 20});
    TapAt({50, 0});
    EXPECT_EQ(reports, (std::vector<std::string>{"front:down", "front:up", "front:click"}));
    reports.clear();
    TapAt({90, 40});
    EXPECT_EQ(reports, (std::vector<std::string>{"badge:down", "badge:up", "badge:click"}));
    reports.clear();
    TapAt({-150, 0});
    EXPECT_EQ(reports, (std::vector<std::string>{"back:down", "back:up", "back:click"}));
    reports.clear();
    TapAt({300, 0});
    EXPECT_TRUE(reports.empty());
}

TEST_F(PointerTest, ReportsCarryScreenAndCanvasPositions) {
    SceneObject* widget = AddWidget(*canvas, "widget", {0, 0}, {400, 400});
    PlayScript("1 tap 400 600");
    RunFrames(3, kTick);
    const PointerEvent& last = widget->GetComponent<Listener>()->last;
    EXPECT_EQ(last.pointerId, 0);
    EXPECT_EQ(last.screenPosition, Vec2(400, 600));
    // 400 - 360 = 40 and 640 - 600 = 40, so a tap above the centre has a positive canvas y.
    EXPECT_EQ(last.canvasPosition, Vec2(40, 40));
}

TEST_F(PointerTest, ObjectsThatTakeNoPressesLetThemThrough) {
    AddWidget(*canvas, "under", {0, 0}, {400, 400});
    // The four objects from here on lie over "under", and each is passed over for a different
    // reason: raycast target off, inactive object, disabled image, no graphic at all. Each has a
    // Listener, so a press it wrongly took would show up in the reports.
    SceneObject* label = AddRect(*canvas, "label", {0, 0}, {200, 200});
    label->AddComponent<engine::Text>()->SetRaycastTarget(false);
    label->AddComponent<Listener>();
    SceneObject* hidden = AddWidget(*canvas, "hidden", {0, 0}, {200, 200});
    hidden->SetActive(false);
    SceneObject* disabled = AddWidget(*canvas, "disabled", {0, 0}, {200, 200});
    disabled->GetComponent<engine::UiImage>()->SetEnabled(false);
    AddRect(*canvas, "bare", {0, 0}, {200, 200})->AddComponent<Listener>();
    TapAt({0, 0});
    EXPECT_EQ(reports, (std::vector<std::string>{"under:down", "under:up", "under:click"}));
}

TEST_F(PointerTest, PointerAreaTakesPressesWithoutAGraphic) {
    AddWidget(*canvas, "under", {0, 0}, {400, 400});
    SceneObject* area = AddRect(*canvas, "area", {0, 0}, {100, 100});
    area->AddComponent<engine::PointerArea>();
    area->AddComponent<Listener>();
    TapAt({10, 10});
    EXPECT_EQ(reports, (std::vector<std::string>{"area:down", "area:up", "area:click"}));
}

TEST_F(PointerTest, PressOnAChildGoesToTheNearestHandlerAbove) {
    SceneObject* button = AddWidget(*canvas, "button", {0, 0}, {300, 100});
    button->AddComponent<engine::Button>();
    SceneObject* label = AddRect(*button, "label", {0, 0}, {200, 60});
    label->AddComponent<engine::Text>();
    // This Listener stays silent: the text is what gets hit, but the press goes up to the object
    // with the Button, whose own Listener reports it.
    label->AddComponent<Listener>();
    TapAt({0, 0});
    EXPECT_EQ(reports, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
}

TEST_F(PointerTest, ScaledObjectsAreHitWhereTheyAreDrawn) {
    SceneObject* group = AddRect(*canvas, "group", {200, 0}, {10, 10});
    group->GetTransform().SetLocalScale({2, 2, 1});
    AddWidget(*group, "small", {0, 0}, {50, 50});
    // Scale 2 makes the 50-unit widget cover x 150..250 and y -50..50. Unscaled it would end at x
    // 225 and y 25, so this tap hits only if the scale is applied, and the one at x 255 lies just
    // outside.
    TapAt({245, 45});
    EXPECT_EQ(reports.size(), 3u);
    reports.clear();
    TapAt({255, 0});
    EXPECT_TRUE(reports.empty());
}

TEST_F(PointerTest, LaterCanvasOrHigherSortingOrderIsOnTop) {
    AddWidget(*canvas, "first", {0, 0}, {200, 200});
    SceneObject* overlay = SceneObject::Create("Overlay");
    overlay->AddComponent<engine::Canvas>();
    AddWidget(*overlay, "second", {0, 0}, {200, 200});
    TapAt({0, 0});
    // Only the first report is compared, since it already tells which canvas won the press.
    EXPECT_EQ(reports.front(), "second:down");
    reports.clear();
    // Raising the order of the older canvas must outweigh the overlay having been created later.
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(5);
    TapAt({0, 0});
    EXPECT_EQ(reports.front(), "first:down");
}

TEST_F(PointerTest, ReleaseAwayFromThePressedObjectIsNoClick) {
    AddWidget(*canvas, "left", {-200, 0}, {100, 100});
    AddWidget(*canvas, "right", {200, 0}, {100, 100});
    // Pixels 160 and 560 are the centres of left and right (360 - 200 and 360 + 200). The release
    // is still reported to left, where the press began, and right hears nothing although the
    // pointer ends on it.
    PlayScript("1 down 160 640\n2 move 560 640\n3 up 560 640");
    RunFrames(4, kTick);
    EXPECT_EQ(reports, (std::vector<std::string>{"left:down", "left:up"}));
}

}  // namespace
