/*
 * Checks which contact reports reach the components of touching objects, and when they must stop.
 * The cases place shapes, attach logs, run fixed steps and then read Reports(), the list the logs
 * share, or a log's lastContact. Reports are told apart by object name and frame number. The list
 * is separate from the scene, so cases that loop clear it before building the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Destroy.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_scene;

namespace {

TEST_F(PhysicsTest, AContactReportNamesBothSidesFromEachSidesView) {
    SceneObject* left = Circle("left", {0, 0, 0}, 50);
    SceneObject* right = Circle("right", {90, 0, 0}, 50);
    ReportLog* leftLog = AddLog(left);
    ReportLog* rightLog = AddLog(right);
    RunSteps(1);

    const Contact& seenByLeft = leftLog->lastContact;
    EXPECT_EQ(seenByLeft.other, right);
    EXPECT_EQ(seenByLeft.otherCollider, right->GetComponent<Collider>());
    EXPECT_EQ(seenByLeft.collider, left->GetComponent<Collider>());
    EXPECT_NEAR(seenByLeft.normal.x, 1, 1e-4f) << "from this collider toward the other";
    // The left circle reaches x = 50 and the right one starts at x = 40, so the middle of the
    // overlap is 45.
    EXPECT_NEAR(seenByLeft.point.x, 45, 0.5f);
    EXPECT_NEAR(seenByLeft.point.y, 0, 1e-3f);

    const Contact& seenByRight = rightLog->lastContact;
    EXPECT_EQ(seenByRight.other, left);
    EXPECT_EQ(seenByRight.collider, right->GetComponent<Collider>());
    EXPECT_NEAR(seenByRight.normal.x, -1, 1e-4f);
}

TEST_F(PhysicsTest, RestingTouchingCirclesAreReportedEveryStepEvenAsleep) {
    // Held between two walls a little closer than their diameters, so that they stay touching.
    Floor(0);
    // The inner wall faces are 199.2 apart, at x = -99.6 and 99.6, for two circles 200 across
    // together: they reach 0.4 into each other and 0.2 into each wall.
    StaticBox("left wall", {-109.6f, 100, 0}, {20, 200, 20});
    StaticBox("right wall", {109.6f, 100, 0}, {20, 200, 20});
    SceneObject* a = Circle("a", {-49.8f, 50, 0}, 50, true);
    SceneObject* b = Circle("b", {49.8f, 50, 0}, 50, true);
    AddLog(a);
    AddLog(b);
    // The logs stamp reports with the frame number, which has moved on by one when the first step
    // runs.
    const std::uint64_t firstFrame = Time::FrameCount() + 1;
    RunSteps(150);

    ASSERT_TRUE(a->GetComponent<PhysicsBody>()->IsSleeping());
    ASSERT_TRUE(b->GetComponent<PhysicsBody>()->IsSleeping());
    for (std::uint64_t frame = firstFrame; frame < firstFrame + 150; ++frame) {
        // Exactly one, so a report neither lapses once the bodies sleep nor comes twice in a step.
        EXPECT_EQ(Count("contact", "a", "b", frame), 1u) << "step " << frame - firstFrame;
        EXPECT_EQ(Count("contact", "b", "a", frame), 1u) << "step " << frame - firstFrame;
        EXPECT_EQ(Count("contact", "a", "floor", frame), 1u) << "step " << frame - firstFrame;
    }
}

enum class Removal { Deactivate, Destroy, DestroyImmediate };

// Takes the other object out the first time it touches, and logs that it did.
class Absorber : public Component {
public:
    Removal removal = Removal::Deactivate;
    void OnContactStay(const Contact& contact) override {
        // Logged before the removal, since the other object's name can no longer be read after
        // DestroyImmediate.
        Reports().push_back(
            {"absorbed", Owner().Name(), contact.other->Name(), Time::FrameCount()});
        switch (removal) {
            case Removal::Deactivate:
                contact.other->SetActive(false);
                break;
            case Removal::Destroy:
                engine::Destroy(contact.other);
                break;
            case Removal::DestroyImmediate:
                engine::DestroyImmediate(contact.other);
                break;
        }
    }
};

TEST_F(PhysicsTest, AnObjectTakenOutByAReportGetsNoLaterReport) {
    for (Removal removal : {Removal::Deactivate, Removal::Destroy, Removal::DestroyImmediate}) {
        Reports().clear();
        SceneObject* a = Circle("a", {0, 0, 0}, 50);
        // b and c each reach 5 into a but are 190 apart, so only a touches them.
        SceneObject* b = Circle("b", {-95, 0, 0}, 50);
        SceneObject* c = Circle("c", {95, 0, 0}, 50);
        a->AddComponent<Absorber>()->removal = removal;
        for (SceneObject* object : {a, b, c}) AddLog(object);
        // Several steps in one frame: a destroyed object stays until the frame ends.
        testing_support::RunFrames(1, 3.5f * Time::FixedDeltaTime);

        for (const std::string taken : {"b", "c"}) {
            std::size_t absorbed = 0;
            for (const Report& report : Reports()) {
                // Checked before this entry is counted, so the first "absorbed" entry itself
                // passes, while anything later that names the same object fails, even a's own log
                // of that same touch.
                if (absorbed > 0) {
                    EXPECT_NE(report.receiver, taken) << report.kind << " after removal";
                    EXPECT_NE(report.other, taken) << report.kind << " after removal";
                }
                absorbed += report.kind == "absorbed" && report.other == taken;
            }
            EXPECT_EQ(absorbed, 1u) << taken << ", removal " << static_cast<int>(removal);
        }
        engine::ResetEngine();
    }
}

TEST_F(PhysicsTest, AnObjectAskedToBeDestroyedGetsNoReportBeforeItGoes) {
    for (bool viaParent : {false, true}) {
        Reports().clear();
        SceneObject* holder = SceneObject::Create("holder");
        SceneObject* a = Circle("a", {0, 0, 0}, 50);
        SceneObject* b = Circle("b", {90, 0, 0}, 50);
        b->SetParent(holder);
        AddLog(a);
        AddLog(b);
        RunSteps(1);
        ASSERT_EQ(Reports().size(), 2u);

        // b is still there during the next step, as destruction waits for the frame's end, yet the
        // total must stay at two.
        engine::Destroy(viaParent ? holder : b);
        RunSteps(1);
        EXPECT_EQ(Reports().size(), 2u) << (viaParent ? "parent" : "object") << " destroyed";
        engine::ResetEngine();
    }
}

TEST_F(PhysicsTest, ResizingASphereChangesWhatItTouches) {
    // Radii of 40 + 40 leave a gap of 20 over the distance of 100; 65 + 40 then overlaps by 5, and
    // 30 + 40 falls short again.
    SceneObject* a = Circle("a", {0, 0, 0}, 40);
    Circle("b", {100, 0, 0}, 40);
    AddLog(a);
    RunSteps(40);
    ASSERT_TRUE(a->GetComponent<PhysicsBody>()->IsSleeping());
    EXPECT_TRUE(Reports().empty());

    auto* sphere = a->GetComponent<SphereCollider>();
    sphere->SetRadius(65);
    RunSteps(1);
    EXPECT_EQ(Count("contact", "a", "b", Time::FrameCount()), 1u) << "the larger circle touches";

    sphere->SetRadius(30);
    Reports().clear();
    RunSteps(5);
    EXPECT_TRUE(Reports().empty()) << "the smaller one no longer does";
}

TEST_F(PhysicsTest, ATriggerNeitherPushesNorGetsContactReports) {
    SceneObject* zone = StaticBox("zone", {0, 0, 0}, {200, 200, 20});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    SceneObject* chip = Circle("chip", {0, 300, 0}, 50, true);
    AddLog(chip);
    RunSteps(60);
    // The zone spans heights -100 to 100, so the chip's centre has left through its underside.
    EXPECT_LT(Height(chip), -100) << "fell through the trigger";
    // Trigger reports may be in the log, so only the kind is checked.
    for (const Report& report : Reports()) EXPECT_NE(report.kind, "contact");
}

}  // namespace
