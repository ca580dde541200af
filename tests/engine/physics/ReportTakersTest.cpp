/*
 * Checks who receives the reports of a touching pair as report takers are added, switched off and
 * switched on, and how a sleeping body and its object's transform follow each other. The fixture
 * lets two circles come to rest before any log is attached, so each case starts from a sleeping
 * pair. A case then changes something, runs steps, and counts reports stamped with the current
 * frame.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_scene;

namespace {

// Two circles held touching, asleep, until a case changes who takes their reports.
class ReportTakersTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The centres are 100 apart and the radii add up to 50 + 50 = 100, so the circles just
        // touch.
        a = Circle("a", {0, 0, 0}, 50);
        b = Circle("b", {100, 0, 0}, 50);
        RunSteps(40);
        ASSERT_TRUE(a->GetComponent<PhysicsBody>()->IsSleeping());
    }
    std::size_t ThisStep(const char* kind, const char* receiver, const char* other) const {
        return Count(kind, receiver, other, Time::FrameCount());
    }
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
};

TEST_F(ReportTakersTest, ALogAddedToASleepingPairTakesReportsFromTheNextStep) {
    AddLog(a);
    RunSteps(1);
    EXPECT_EQ(ThisStep("contact", "a", "b"), 1u);
    EXPECT_EQ(ThisStep("contact", "b", "a"), 0u) << "b has nothing that takes them";
}

TEST_F(ReportTakersTest, ReportsTurnedOffStopAndTurnedOnComeBack) {
    ReportLog* log = AddLog(a);
    // First the only taker of the pair, then beside one on the other side.
    for (bool otherTakes : {false, true}) {
        if (otherTakes) AddLog(b);
        // Drops what earlier steps left, so the loop below judges the three steps with a switched
        // off and nothing older.
        Reports().clear();
        log->SetTakes(ComponentCall::ContactStay, false);
        RunSteps(3);
        for (const Report& report : Reports()) EXPECT_NE(report.receiver, "a");
        EXPECT_EQ(ThisStep("contact", "b", "a"), otherTakes ? 1u : 0u);

        log->SetTakes(ComponentCall::ContactStay, true);
        RunSteps(1);
        EXPECT_EQ(ThisStep("contact", "a", "b"), 1u) << "b takes reports: " << otherTakes;
    }
}

TEST_F(ReportTakersTest, ATriggerReportsToTheSideThatTakesThemAlone) {
    // The zone lies around x = -45, over a's left edge at -50 and far from b, which begins at x =
    // 50.
    SceneObject* zone = StaticBox("zone", {-45, 0, 0}, {20, 20, 20});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    AddLog(a);
    RunSteps(1);
    EXPECT_EQ(ThisStep("enter", "a", "zone"), 1u);
    EXPECT_EQ(ThisStep("stay", "a", "zone"), 1u);
    RunSteps(1);
    EXPECT_EQ(ThisStep("enter", "a", "zone"), 0u);
    EXPECT_EQ(ThisStep("stay", "a", "zone"), 1u);
}

TEST_F(ReportTakersTest, ASleepingBodyFollowsItsObjectMovedByCode) {
    a->GetTransform().SetPosition({-300, 40, 0});
    RunSteps(1);
    EXPECT_NEAR(a->GetTransform().Position().x, -300, 1e-3f);
    EXPECT_NEAR(a->GetTransform().Position().y, 40, 1e-3f) << "the body went there too";
    AddLog(a);
    RunSteps(1);
    EXPECT_EQ(ThisStep("contact", "a", "b"), 0u) << "and no longer touches b";
}

TEST_F(ReportTakersTest, ASleepingBodyWokenByCodeMovesItsObject) {
    // At -100 units a second the expected -2 is one step of 0.02 s, so a step lost to waking would
    // leave the object at 0.
    a->GetComponent<PhysicsBody>()->SetVelocity({-100, 0, 0});
    RunSteps(1);
    EXPECT_NEAR(a->GetTransform().Position().x, -2, 0.1f) << "in the very step it woke";
}

}  // namespace
