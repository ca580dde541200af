/*
 * Follows one circle, the chip, as it enters, rests in, leaves and re-enters a trigger box, with a
 * log on both objects so that each event is seen from both sides. Cases move the chip through its
 * transform or switch objects on and off, run steps, then look reports up by frame number.
 * Together they pin down that an entry is reported once per overlap, while staying is reported for
 * each step, asleep or not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_scene;

namespace {

// The trigger reports of one step, in order, from both sides.
std::vector<Report> ReportsOf(std::uint64_t frame) {
    std::vector<Report> found;
    for (const Report& report : Reports())
        if (report.frame == frame) found.push_back(report);
    return found;
}

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The zone reaches 50 units from the origin each way, so the chip at x = 500 with radius
        // 10 starts well outside it.
        zone = StaticBox("zone", {0, 0, 0}, {100, 100, 20});
        zone->GetComponent<Collider>()->SetIsTrigger(true);
        chip = Circle("chip", {500, 0, 0}, 10);
        AddLog(zone);
        AddLog(chip);
    }
    // Sets the transform and nothing else; the trigger reports change when the next step runs, so
    // a RunSteps has to follow.
    void MoveChip(float x) { chip->GetTransform().SetPosition({x, 0, 0}); }
    SceneObject* zone = nullptr;
    SceneObject* chip = nullptr;
};

TEST_F(TriggerTest, ABodyPutToSleepInsideATriggerIsReportedThereStepAfterStep) {
    MoveChip(0);
    chip->GetComponent<PhysicsBody>()->Sleep();
    RunSteps(3);
    EXPECT_TRUE(chip->GetComponent<PhysicsBody>()->IsSleeping());
    // Looks back from the current frame: offsets 0, 1 and 2 are exactly the three steps just run.
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(Count("stay", "chip", "zone", Time::FrameCount() - step), 1u) << step;
}

TEST_F(TriggerTest, EnterComesOnceThenStayEveryStepEvenAsleep) {
    RunSteps(2);
    EXPECT_TRUE(Reports().empty());

    MoveChip(0);
    RunSteps(1);
    const std::uint64_t entryFrame = Time::FrameCount();
    const std::vector<Report> entry = ReportsOf(entryFrame);
    // Two receivers times two kinds, enter and stay, make four reports.
    ASSERT_EQ(entry.size(), 4u);
    EXPECT_EQ(entry[0].kind, "enter");
    EXPECT_EQ(entry[1].kind, "enter");
    EXPECT_EQ(entry[2].kind, "stay") << "the entry step stays too, after the entries";
    EXPECT_EQ(entry[3].kind, "stay");
    for (const char* kind : {"enter", "stay"}) {
        EXPECT_EQ(Count(kind, "zone", "chip", entryFrame), 1u) << kind;
        EXPECT_EQ(Count(kind, "chip", "zone", entryFrame), 1u) << kind;
    }

    RunSteps(60);
    ASSERT_TRUE(chip->GetComponent<PhysicsBody>()->IsSleeping());
    // Covers the steps before the chip fell asleep as well as those after. Exactly two reports a
    // frame rules out a repeated entry as well as a missing stay.
    for (std::uint64_t frame = entryFrame + 1; frame <= Time::FrameCount(); ++frame) {
        const std::vector<Report> step = ReportsOf(frame);
        ASSERT_EQ(step.size(), 2u) << "frame " << frame;
        EXPECT_EQ(Count("stay", "zone", "chip", frame), 1u);
        EXPECT_EQ(Count("stay", "chip", "zone", frame), 1u);
    }
}

TEST_F(TriggerTest, LeavingAndComingBackEntersAgain) {
    MoveChip(0);
    RunSteps(3);
    MoveChip(500);
    // Cleared after the move but before stepping, so the step in which the chip leaves is held to
    // silence too.
    Reports().clear();
    RunSteps(3);
    EXPECT_TRUE(Reports().empty()) << "no reports while outside";

    // Off centre on purpose, but x = 20 is still inside the zone's 50.
    MoveChip(20);
    RunSteps(1);
    EXPECT_EQ(Count("enter", "zone", "chip", Time::FrameCount()), 1u);
    EXPECT_EQ(Count("enter", "chip", "zone", Time::FrameCount()), 1u);
    EXPECT_EQ(Count("stay", "chip", "zone", Time::FrameCount()), 1u);
}

TEST_F(TriggerTest, ResizingATriggerThatStillOverlapsIsNoNewEntry) {
    MoveChip(0);
    RunSteps(2);
    // The chip at the origin is inside both the 100 and the 150 unit box. If resizing made the
    // pair count as new, a second enter would appear here.
    zone->GetComponent<BoxCollider>()->SetSize({150, 150, 20});
    RunSteps(1);
    EXPECT_EQ(Count("enter", "chip", "zone", Time::FrameCount()), 0u);
    EXPECT_EQ(Count("stay", "chip", "zone", Time::FrameCount()), 1u);
}

TEST_F(TriggerTest, ADeactivatedObjectLeavesTheTrigger) {
    MoveChip(0);
    RunSteps(2);
    // The chip stays at the origin throughout; it leaves and comes back by its active state alone.
    chip->SetActive(false);
    Reports().clear();
    RunSteps(2);
    EXPECT_TRUE(Reports().empty());

    chip->SetActive(true);
    RunSteps(1);
    EXPECT_EQ(Count("enter", "zone", "chip", Time::FrameCount()), 1u) << "back in: a new entry";
}

TEST_F(TriggerTest, ATriggerThatAppearsOverASleepingBodyIsEntered) {
    // With the zone off, the chip falls asleep without ever having been inside it, so the entry
    // must be found for a body that is not moving.
    zone->SetActive(false);
    MoveChip(0);
    RunSteps(40);
    ASSERT_TRUE(chip->GetComponent<PhysicsBody>()->IsSleeping());

    zone->SetActive(true);
    RunSteps(1);
    EXPECT_EQ(Count("enter", "chip", "zone", Time::FrameCount()), 1u);
}

}  // namespace
