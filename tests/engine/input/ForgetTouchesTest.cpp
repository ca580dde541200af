/*
 * Checks what Input::ForgetTouches does to a touch in progress, seen from two sides. ReportNotes,
 * on a widget under the pointer, collects the reports the UI sends, while PhaseNotes, on an object
 * of its own, reads the first touch at every tick. Scripts supply the presses, and frames of one
 * tick let each expected list be read tick by tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Input;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::Vec2;
using namespace testing_support;

// Notes the pointer reports of its object.
class ReportNotes : public engine::Component {
public:
    void OnPointerDown(const PointerEvent&) override { reports.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { reports.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { reports.push_back("click"); }
    std::vector<std::string> reports;
};

// Notes the phases of the first touch at every tick, "-" for none.
class PhaseNotes : public engine::Component {
public:
    // Adds exactly one entry a tick, so an entry's index plus one is the tick since the fixture
    // was set up. Further touches are ignored.
    void OnStep() override {
        if (Input::TouchCount() == 0) return phases.push_back("-");
        switch (Input::GetTouch(0).phase) {
            case TouchPhase::Began:
                return phases.push_back("began");
            case TouchPhase::Moved:
                return phases.push_back("moved");
            case TouchPhase::Stationary:
                return phases.push_back("held");
            case TouchPhase::Ended:
                return phases.push_back("ended");
        }
    }
    std::vector<std::string> phases;
};

// A 200 x 200 widget at the screen centre (pixels 260..460 x 540..740).
class ForgetTouchesTest : public UiTest {
protected:
    // The base SetUp has to come first, since the widget is placed on the canvas it provides.
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject* widget = AddRect(*canvas, "widget", {0, 0}, {200, 200});
        widget->AddComponent<engine::UiImage>();
        notes = widget->AddComponent<ReportNotes>();
        phases = engine::SceneObject::Create("phases")->AddComponent<PhaseNotes>();
    }

    ReportNotes* notes = nullptr;
    PhaseNotes* phases = nullptr;
};

TEST_F(ForgetTouchesTest, AForgottenTouchEndsUnreportedAndTheNextPressBeginsAfresh) {
    PlayScript(R"(
        1 down 360 640
        3 move 380 650
        4 move 400 660
        5 up 400 660
        7 down 300 600
        8 move 310 600
        9 up 310 600
    )");
    // Two ticks take the touch past its began phase; one that has only just begun would be kept.
    RunFrames(2, kTick);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(notes->reports, (std::vector<std::string>{"down"}));
    Input::ForgetTouches();
    EXPECT_EQ(Input::TouchCount(), 0) << "let go of at once";
    // Ticks 3 to 6 hold both moves, the release and one idle tick, all belonging to the forgotten
    // press.
    RunFrames(4, kTick);
    EXPECT_EQ(notes->reports, (std::vector<std::string>{"down"}))
        << "no release and no click for the forgotten press";
    EXPECT_EQ(Input::PointerPosition(), Vec2(400, 660)) << "the pointer itself is still followed";
    RunFrames(1, kTick);
    ASSERT_EQ(Input::TouchCount(), 1);
    const engine::Touch& fresh = Input::GetTouch(0);
    EXPECT_EQ(fresh.fingerId, 0);
    EXPECT_EQ(fresh.phase, TouchPhase::Began);
    EXPECT_EQ(fresh.position, Vec2(300, 600));
    // The pointer was last at (400, 660), yet the new touch must not start with a jump of (-100,
    // -60).
    EXPECT_EQ(fresh.deltaPosition, Vec2(0, 0));
    RunFrames(3, kTick);
    // Ten ticks in all: the first press shows in 1 and 2, nothing in 3 to 6, the second press in 7
    // to 9, and nothing in 10.
    EXPECT_EQ(phases->phases, (std::vector<std::string>{"began", "held", "-", "-", "-", "-",
                                                        "began", "moved", "ended", "-"}))
        << "the forgotten touch has no ended phase; its moves and release are not heard";
    // The second press moves 10 pixels but stays on the widget, so it still ends in a click.
    EXPECT_EQ(notes->reports, (std::vector<std::string>{"down", "down", "up", "click"}));
}

TEST_F(ForgetTouchesTest, ForgettingTwiceIsForgettingOnceAndTheLateReleaseIsDropped) {
    PlayScript("1 down 360 640");
    RunFrames(2, kTick);
    ASSERT_EQ(Input::TouchCount(), 1);
    Input::ForgetTouches();
    Input::ForgetTouches();
    EXPECT_EQ(Input::TouchCount(), 0) << "forgetting twice is forgetting once";
    PlayScript("1 up 360 640\n2 tap 360 640");
    RunFrames(4, kTick);
    // The first "down" is the forgotten press; the other three reports are the tap's. Had the late
    // release counted, an "up" would stand between the two downs.
    EXPECT_EQ(notes->reports, (std::vector<std::string>{"down", "down", "up", "click"}))
        << "the release of the forgotten press is dropped, the tap after it counts";
}

TEST_F(ForgetTouchesTest, ATouchThatBeganInTheTickThatForgetsIsKept) {
    PlayScript("1 down 360 640\n3 up 360 640");
    // A single tick, so the touch is still in its began phase when ForgetTouches is called.
    RunFrames(1, kTick);
    ASSERT_EQ(Input::TouchCount(), 1);
    ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::ForgetTouches();
    ASSERT_EQ(Input::TouchCount(), 1) << "the press came after what forgets";
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(360, 640));
    RunFrames(3, kTick);
    EXPECT_EQ(phases->phases, (std::vector<std::string>{"began", "held", "ended", "-"}))
        << "it goes on to its release";
}

}  // namespace
