/*
 * Runs small scenes through fixed steps and checks where bodies end up, when they sleep and wake,
 * and what a copy carries over. A typical case lets things settle, changes one thing through a
 * transform, collider or body, then steps again and compares positions. Resting heights follow
 * from the shapes: the top of the support plus the radius or half height. Several cases assert
 * that a body sleeps before the change, as one still awake would prove nothing about waking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Template.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_scene;

namespace {

// Turn about the z axis in radians, from -pi to pi, read from where the rotation sends the x axis:
// a turn of 0.5 gives (cos 0.5, sin 0.5), and atan2 brings back 0.5.
float AngleOf(const SceneObject* object) {
    const Vec3 x = object->GetTransform().Rotation() * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

TEST_F(PhysicsTest, FallingCircleComesToRestOnTheFloor) {
    Floor(0);
    SceneObject* chip = Circle("chip", {0, 400, 0}, 50, true);
    RunSteps(250);
    EXPECT_NEAR(Height(chip), 50, 1.0f) << "resting on the floor's top, one radius up";
    EXPECT_NEAR(chip->GetTransform().Position().x, 0, 0.01f);
    EXPECT_TRUE(chip->GetComponent<PhysicsBody>()->IsSleeping());
}

TEST_F(PhysicsTest, ABodyPutToSleepStaysWhereItWasPlacedUntilWoken) {
    Floor(0);
    SceneObject* lower = Circle("lower", {0, 50, 0}, 50, true);
    SceneObject* upper = Circle("upper", {0, 150, 0}, 50, true);
    auto* top = upper->GetComponent<PhysicsBody>();
    // Given a speed first, so that Sleep has something to clear: the velocity must read zero
    // below.
    top->SetVelocity({0, -30, 0});
    top->Sleep();
    lower->GetComponent<PhysicsBody>()->Sleep();
    // Ten above the resting height of 150. The gap must stay open, because gravity does not pull a
    // sleeping body, so the heights are compared exactly.
    upper->GetTransform().SetPosition({0, 160, 0});
    RunSteps(30);
    EXPECT_TRUE(top->IsSleeping());
    EXPECT_EQ(Height(upper), 160) << "placed by code before the step, then at rest";
    EXPECT_EQ(Height(lower), 50);
    EXPECT_EQ(top->Velocity(), Vec3(0));
    top->WakeUp();
    RunSteps(30);
    EXPECT_NEAR(Height(upper), 150, 1.0f) << "falls onto the other once woken";
}

TEST_F(PhysicsTest, ABodyPutToSleepSunkIntoAnotherStaysSunk) {
    // A pile saved under its own weight: each body a little inside the one below, the lowest
    // inside the floor. Held for the step that finds their contacts, nothing may push them apart.
    Floor(0);
    SceneObject* lower = Circle("lower", {0, 49, 0}, 50, true);
    // The lower circle is 1 inside the floor. This one is about 2.95 inside the lower, as their
    // centres are sqrt(3 * 3 + 97 * 97), about 97.05, apart. With the offset of 3, a push would
    // show in x as well.
    SceneObject* upper = Circle("upper", {3, 146, 0}, 50, true);
    lower->GetComponent<PhysicsBody>()->Sleep();
    upper->GetComponent<PhysicsBody>()->Sleep();
    RunSteps(30);
    EXPECT_EQ(Height(lower), 49);
    EXPECT_EQ(Height(upper), 146);
    EXPECT_EQ(upper->GetTransform().Position().x, 3);
    EXPECT_TRUE(upper->GetComponent<PhysicsBody>()->IsSleeping());
}

// What a body is sunk into, and how deep it reads: only other moving bodies' solid shapes count.
struct SunkCase {
    const char* name;
    float depth;  // how far the two shapes reach into each other; below 0, the gap between them
    bool otherMoves;
    bool otherIsTrigger;
    float reads;
};

TEST_F(PhysicsTest, DeepestOverlapReadsHowFarABodyIsSunkIntoAnother) {
    const SunkCase cases[] = {{"apart", -10, true, false, 0},
                              {"sunk", 11, true, false, 11},
                              {"into a static collider", 11, false, false, 0},
                              {"into a trigger", 11, true, true, 0}};
    for (const SunkCase& c : cases) {
        SceneObject* chip = Circle("chip", {0, 0, 0}, 50);
        // Both shapes put their near edge at x = 50 - depth, against the chip's edge at 50. For
        // depth 11 the circle's centre is at 89 and the 200 wide box's at 139, so either edge is
        // at 39; for -10 the circle starts at 60.
        SceneObject* other = c.otherMoves
                                 ? Circle("other", {100 - c.depth, 0, 0}, 50)
                                 : StaticBox("other", {150 - c.depth, 0, 0}, {200, 200, 20});
        if (c.otherIsTrigger) other->GetComponent<Collider>()->SetIsTrigger(true);
        auto* body = chip->GetComponent<PhysicsBody>();
        // Asleep, the bodies are not pushed apart in the step that finds the contact, so the depth
        // read is the one placed.
        body->Sleep();
        if (auto* otherBody = other->GetComponent<PhysicsBody>()) otherBody->Sleep();
        RunSteps(1);
        EXPECT_NEAR(body->DeepestOverlap(), c.reads, 1e-3f) << c.name;
        DestroyImmediate(chip);
        DestroyImmediate(other);
    }
}

TEST_F(PhysicsTest, TheStepsPushSunkBodiesApartWithoutSpeedDownToTheSlop) {
    SceneObject* left = Circle("left", {0, 0, 0}, 50);
    // Starts 11 deep: radii of 50 + 50 over a distance of 89.
    SceneObject* right = Circle("right", {89, 0, 0}, 50);
    auto* body = left->GetComponent<PhysicsBody>();
    RunSteps(2);
    // Two steps take out only part of the depth, and the correction must not turn into speed, or
    // the bodies would drift on after separating.
    EXPECT_GT(body->DeepestOverlap(), 2 * PhysicsWorld::ContactSlop) << "still on its way out";
    EXPECT_LT(std::hypot(body->Velocity().x, body->Velocity().y), 1) << "yet still";
    RunSteps(60);
    // The push ends at the slop, not at zero, so the pair still overlaps a little.
    EXPECT_NEAR(body->DeepestOverlap(), PhysicsWorld::ContactSlop, 0.05f);
    EXPECT_NEAR(right->GetComponent<PhysicsBody>()->DeepestOverlap(), body->DeepestOverlap(),
                1e-4f);
}

struct ForceCase {
    float mass;
    Vec3 force;
    // Whether the body is left to fall asleep before the force, which must then wake it.
    bool asleepFirst;
};

TEST_F(PhysicsTest, AddForceChangesTheVelocityByForceOverMassTimesOneStep) {
    const ForceCase cases[] = {
        {1, {100, 0, 0}, false}, {2, {0, -300, 0}, false}, {0.5f, {50, 50, 0}, true}};
    for (const ForceCase& c : cases) {
        SceneObject* chip = Circle("chip", {0, 0, 0}, 50);
        auto* body = chip->GetComponent<PhysicsBody>();
        body->SetMass(c.mass);
        body->SetAngularDrag(0);
        RunSteps(c.asleepFirst ? 40 : 1);
        ASSERT_EQ(body->IsSleeping(), c.asleepFirst);

        body->AddForce(c.force);
        EXPECT_EQ(body->Velocity(), Vec3(0)) << "a force is no impulse";
        RunSteps(1);
        // Mass 2 under a force of -300 gains -150 times the step length; mass 0.5 under 50 gains
        // 100 times it.
        const Vec3 expected = c.force / c.mass * Time::FixedDeltaTime;
        EXPECT_NEAR(body->Velocity().x, expected.x, 1e-4f) << "mass " << c.mass;
        EXPECT_NEAR(body->Velocity().y, expected.y, 1e-4f) << "mass " << c.mass;
        // If the force were kept, the velocity would be four times as large after these steps.
        RunSteps(3);
        EXPECT_NEAR(body->Velocity().x, expected.x, 1e-4f) << "the force acts for one step only";
        EXPECT_NEAR(body->Velocity().y, expected.y, 1e-4f) << "the force acts for one step only";
        DestroyImmediate(chip);
    }
}

TEST_F(PhysicsTest, OnlyBodiesThatUseGravityFall) {
    SceneObject* falling = Circle("falling", {-200, 500, 0}, 50, true);
    SceneObject* floating = Circle("floating", {200, 500, 0}, 50, false);
    RunSteps(30);
    EXPECT_LT(Height(falling), 400);
    EXPECT_EQ(floating->GetTransform().Position(), Vec3(200, 500, 0));

    floating->GetComponent<PhysicsBody>()->SetUseGravity(true);
    RunSteps(30);
    EXPECT_LT(Height(floating), 400) << "switching gravity on wakes and pulls the body";
}

TEST_F(PhysicsTest, AKinematicBodyGoesOnlyWhereCodePutsIt) {
    Floor(0);
    SceneObject* held = Circle("held", {0, 100, 0}, 50, true);
    auto* body = held->GetComponent<PhysicsBody>();
    body->SetIsKinematic(true);
    AddLog(held);
    // Dropped 20 off centre, so that it rolls off the held circle instead of balancing on it.
    SceneObject* falling = Circle("falling", {20, 300, 0}, 50, true);
    // The held circle hangs 50 above the floor, so gravity or this downward force would show as a
    // drop.
    body->AddForce({0, -5000, 0});
    RunSteps(120);
    EXPECT_EQ(held->GetTransform().Position(), Vec3(0, 100, 0))
        << "neither gravity, a force nor the chip that fell on it moved it";
    EXPECT_TRUE(std::any_of(Reports().begin(), Reports().end(), [](const Report& r) {
        return r.kind == "contact" && r.other == "falling";
    })) << "its touches are still reported";
    EXPECT_LT(Height(falling), 60) << "the falling chip rolled off it to the floor";

    held->GetTransform().SetPosition({-300, 100, 0});
    RunSteps(1);
    EXPECT_EQ(held->GetTransform().Position(), Vec3(-300, 100, 0));
    body->SetIsKinematic(false);
    RunSteps(60);
    EXPECT_NEAR(Height(held), 50, 1.0f) << "a moving body again: it falls";
}

TEST_F(PhysicsTest, GravityIsTheWorldsSettingInLayoutUnits) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    EXPECT_EQ(world.Gravity(), PhysicsWorld::DefaultGravity);
    world.SetGravity({0, -500, 0});
    SceneObject* chip = Circle("chip", {0, 0, 0}, 50, true);
    chip->GetComponent<PhysicsBody>()->SetAngularDrag(0);
    RunSteps(10);
    // Nothing is in the way, so each of the ten steps adds -500 times the step length.
    EXPECT_NEAR(chip->GetComponent<PhysicsBody>()->Velocity().y, -500 * 10 * Time::FixedDeltaTime,
                0.01f);
}

TEST_F(PhysicsTest, APositionSetByCodeMovesTheBody) {
    Floor(0);
    // Lies beyond the main floor, which ends at x = 1000, so only this one can catch the chip, at
    // a height of -200 + 50 = -150.
    StaticBox("far floor", {2000, -210, 0}, {400, 20, 20});  // top at -200
    SceneObject* chip = Circle("chip", {0, 100, 0}, 50, true);
    RunSteps(150);
    ASSERT_TRUE(chip->GetComponent<PhysicsBody>()->IsSleeping());

    chip->GetTransform().SetPosition({2000, 100, 0});
    RunSteps(150);
    EXPECT_NEAR(chip->GetTransform().Position().x, 2000, 0.01f);
    EXPECT_NEAR(Height(chip), -150, 1.0f) << "the body was moved, woken and fell on the far floor";
}

TEST_F(PhysicsTest, ARotationSetByCodeTurnsTheBody) {
    SceneObject* box = Place(SceneObject::Create("box"), {0, 0, 0});
    auto* body = box->AddComponent<PhysicsBody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    box->AddComponent<BoxCollider>();
    RunSteps(1);

    // Set on the transform after a step has already run with the body. Were the body to keep its
    // old angle, the result would be one step's turn from 0 instead of from 0.5.
    box->GetTransform().SetRotation(glm::angleAxis(0.5f, Vec3(0, 0, 1)));
    body->SetAngularVelocity({0, 0, 1});
    RunSteps(1);
    EXPECT_NEAR(AngleOf(box), 0.5f + Time::FixedDeltaTime, 1e-4f);
}

TEST_F(PhysicsTest, MovingAStaticColliderByCodeWakesWhatRestsOnIt) {
    SceneObject* floor = Floor(0);
    SceneObject* chip = Circle("chip", {0, 100, 0}, 50, true);
    RunSteps(150);
    ASSERT_TRUE(chip->GetComponent<PhysicsBody>()->IsSleeping());

    // The chip itself is not touched; with its support 100 lower it must wake and settle at -100 +
    // 50 = -50.
    floor->GetTransform().SetPosition({0, -110, 0});  // top at -100
    RunSteps(150);
    EXPECT_NEAR(Height(chip), -50, 1.0f);
}

enum class Removal { Deactivate, Destroy, DisableCollider };

TEST_F(PhysicsTest, RemovingASupportWakesWhatRestsOnIt) {
    for (Removal removal : {Removal::Deactivate, Removal::Destroy, Removal::DisableCollider}) {
        SceneObject* floor = Floor(-500);
        // Top at 0, with the lower floor's top at -500: the box, 50 from centre to base, rests at
        // 50 on the shelf and at -450 once it drops.
        SceneObject* shelf = StaticBox("shelf", {0, -10, 0}, {300, 20, 20});
        SceneObject* box = Place(SceneObject::Create("box"), {0, 50, 0});
        box->AddComponent<PhysicsBody>();
        box->AddComponent<BoxCollider>();
        RunSteps(100);
        ASSERT_TRUE(box->GetComponent<PhysicsBody>()->IsSleeping());
        ASSERT_NEAR(Height(box), 50, 1.0f);

        if (removal == Removal::Deactivate) shelf->SetActive(false);
        if (removal == Removal::Destroy) Destroy(shelf);
        if (removal == Removal::DisableCollider) shelf->GetComponent<Collider>()->SetEnabled(false);
        RunSteps(150);
        EXPECT_NEAR(Height(box), -450, 1.0f) << "removal " << static_cast<int>(removal);
        DestroyImmediate(box);
        DestroyImmediate(floor);
        if (removal != Removal::Destroy) DestroyImmediate(shelf);  // else it is gone already
    }
}

TEST_F(PhysicsTest, ADeactivatedBodyStaysOutOfTheWorldUntilActiveAgain) {
    Floor(0);
    SceneObject* chip = Circle("chip", {0, 300, 0}, 50, true);
    // Leaves the chip falling when it is deactivated, so that a body still in the world would go
    // on moving it.
    RunSteps(5);
    chip->SetActive(false);
    const Vec3 held = chip->GetTransform().Position();
    RunSteps(50);
    EXPECT_EQ(chip->GetTransform().Position(), held);

    // Moved while inactive: on return the body has to take up the new place, not the one it left.
    chip->GetTransform().SetPosition({200, 300, 0});
    chip->SetActive(true);
    RunSteps(200);
    EXPECT_NEAR(chip->GetTransform().Position().x, 200, 0.01f);
    EXPECT_NEAR(Height(chip), 50, 1.0f);
}

TEST_F(PhysicsTest, AChildColliderMovesWithItsParentsBody) {
    Floor(0);
    SceneObject* chip = Circle("chip", {0, 300, 0}, 50, true);
    // The foot has no body of its own, so its collider joins the chip's. Its underside is at 180
    // against the chip's 250, so it lands first: foot at 20, chip at 120.
    SceneObject* foot = Place(SceneObject::Create("foot", chip), {0, 200, 0});  // 100 below
    auto* footCollider = foot->AddComponent<SphereCollider>();
    footCollider->SetRadius(20);
    EXPECT_EQ(footCollider->AttachedBody(), chip->GetComponent<PhysicsBody>());
    RunSteps(250);
    EXPECT_NEAR(Height(foot), 20, 1.0f) << "the foot carries the chip";
    EXPECT_NEAR(Height(chip), 120, 1.0f);
}

TEST_F(PhysicsTest, ACollidersBodyMayComeAfterIt) {
    Floor(0);
    SceneObject* chip = Place(SceneObject::Create("chip"), {0, 300, 0});
    auto* collider = chip->AddComponent<SphereCollider>();
    EXPECT_EQ(collider->AttachedBody(), nullptr) << "static while alone";
    auto* body = chip->AddComponent<PhysicsBody>();
    EXPECT_EQ(collider->AttachedBody(), body);
    RunSteps(250);
    // The radius is not set here; a resting height of 50 relies on the default being 50.
    EXPECT_NEAR(Height(chip), 50, 1.0f);

    DestroyImmediate(body);
    EXPECT_EQ(collider->AttachedBody(), nullptr) << "static again once the body goes";
}

TEST_F(PhysicsTest, TheSameSceneGivesTheSameResults) {
    const auto run = [] {
        StaticBox("floor", {0, -10, 0}, {600, 20, 20});
        StaticBox("left", {-310, 500, 0}, {20, 1000, 20});
        StaticBox("right", {310, 500, 0}, {20, 1000, 20});
        std::vector<SceneObject*> chips;
        // Radii cycle through 42.5, 47.5, 52.5 and 57.5. Neighbours start about 97.3 apart, so
        // 42.5 beside 47.5 is clear, but the pairs that add up to 100 or more already overlap and
        // are pushed apart from the first step.
        for (int i = 0; i < 12; ++i)
            chips.push_back(
                Circle("chip", {-200.0f + 37 * i, 100.0f + 90 * i, 0}, 42.5f + 5 * (i % 4), true));
        RunSteps(200);
        std::vector<Vec3> placements;
        for (SceneObject* chip : chips) placements.push_back(chip->GetTransform().Position());
        return placements;
    };
    const std::vector<Vec3> first = run();
    engine::ResetEngine();
    // Compared without tolerance: a different solving order, or state left over from the first
    // run, could change the last digits.
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, ACopyOfATemplateCarriesItsBodyAndColliders) {
    RegisterPhysicsComponents();
    RegisterPhysicsComponents();
    auto chip = SceneObject::CreateDetached("chip");
    chip->GetTransform().SetPosition({0, 300, 0});
    auto* body = chip->AddComponent<PhysicsBody>();
    body->SetMass(3);
    body->SetDrag(0.5f);
    body->SetFreezeRotation(true);
    auto* sphere = chip->AddComponent<SphereCollider>();
    sphere->SetRadius(40);
    sphere->SetFriction(0.2f);
    sphere->SetBounciness(0.1f);
    sphere->SetDensity(2);
    // The circle's lowest point is 10 - 40 = -30 from the object, so the copy rests with its
    // position at 30; the frozen rotation keeps the offset upright.
    sphere->SetCenter({0, 10, 0});
    SceneObject* base = SceneObject::Create("base", chip.get());
    base->AddComponent<BoxCollider>()->SetSize({30, 10, 7});
    // A trigger, so it is copied and attached but does not hold the copy up.
    base->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Floor(0);

    SceneObject* copy = Instantiate(*chip);
    auto* copiedBody = copy->GetComponent<PhysicsBody>();
    auto* copiedSphere = copy->GetComponent<SphereCollider>();
    auto* copiedBox = copy->FindChild("base")->GetComponent<BoxCollider>();
    ASSERT_TRUE(copiedBody && copiedSphere && copiedBox);
    EXPECT_EQ(copiedBody->Mass(), 3);
    EXPECT_EQ(copiedBody->Drag(), 0.5f);
    EXPECT_TRUE(copiedBody->FreezeRotation());
    EXPECT_TRUE(copiedBody->UseGravity());
    EXPECT_EQ(copiedSphere->Radius(), 40);
    EXPECT_EQ(copiedSphere->Friction(), 0.2f);
    EXPECT_EQ(copiedSphere->Bounciness(), 0.1f);
    EXPECT_EQ(copiedSphere->Density(), 2);
    EXPECT_EQ(copiedSphere->Center(), Vec3(0, 10, 0));
    EXPECT_EQ(copiedBox->Size(), Vec3(30, 10, 7));
    EXPECT_TRUE(copiedBox->IsTrigger());
    // The child's box must bind to the copy's body and not to the template's.
    EXPECT_EQ(copiedBox->AttachedBody(), copiedBody);

    RunSteps(250);
    EXPECT_NEAR(Height(copy), 30, 1.0f) << "the copy fell and rests on its offset circle";
    EXPECT_EQ(chip->GetTransform().Position(), Vec3(0, 300, 0)) << "the template never moves";
    EXPECT_TRUE(body->IsSleeping()) << "a template has no body in the world";
}

}  // namespace
