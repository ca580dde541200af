#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Template.h"
#include "engine/resources/internal/TemplateReader.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_scene;

namespace {

TEST_F(PhysicsTest, TemplatesReadThePhysicsFieldsByName) {
    // Read looks component types up by name, so they have to be registered first.
    RegisterPhysicsComponents();
    const auto description = nlohmann::json::parse(R"({
        "components": [
            {"type": "PhysicsBody", "useGravity": false, "freezeRotation": true, "mass": 2.5,
             "drag": 0.3, "angularDrag": 0.4, "isKinematic": true},
            {"type": "SphereCollider", "radius": 60, "isTrigger": true, "friction": 0.1,
             "bounciness": 0.2, "density": 3, "center": [1, 2, 0]},
            {"type": "BoxCollider", "size": [10, 20, 30]}]})");
    std::string problem;
    std::vector<std::string> reports;
    const auto read = TemplateReader::Read(description, "chip", problem, reports);
    ASSERT_TRUE(read) << problem;

    const SceneObject& chip = *read->Root();
    const auto* body = chip.GetComponent<PhysicsBody>();
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(body->FreezeRotation());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Mass(), 2.5f);
    // The JSON number is parsed as a double, so this equality holds only if the reader narrows it
    // to float and changes nothing else.
    EXPECT_EQ(body->Drag(), 0.3f);
    EXPECT_EQ(body->AngularDrag(), 0.4f);
    const auto* sphere = chip.GetComponent<SphereCollider>();
    EXPECT_EQ(sphere->Radius(), 60);
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_EQ(sphere->Friction(), 0.1f);
    EXPECT_EQ(sphere->Bounciness(), 0.2f);
    EXPECT_EQ(sphere->Density(), 3);
    EXPECT_EQ(sphere->Center(), Vec3(1, 2, 0));
    EXPECT_EQ(chip.GetComponent<BoxCollider>()->Size(), Vec3(10, 20, 30));
}

// Whether a chip of `radius` dropped onto a floor beside a resting chip stays a sane body for
// two seconds: finite, never above where it started (no bounce gives more speed than it came
// with), never far aside. The scene is emptied again.
bool LandsSanely(SceneObject* chip, float radius) {
    const float start = 6 * radius;
    Place(chip, {0, start, 0});
    const std::vector<SceneObject*> scene = {
        chip, Circle("neighbour", {2 * radius, radius, 0}, radius, true), Floor()};
    bool sane = true;
    for (int step = 0; step < 100 && sane; ++step) {
        RunSteps(1);
        const Vec3 at = chip->GetTransform().Position();
        sane = std::isfinite(at.x) && std::isfinite(at.y) && std::abs(at.x) < 10 * radius &&
               at.y > -radius && at.y <= start + 1;
    }
    for (SceneObject* object : scene) Destroy(object);
    RunSteps(1);
    return sane;
}

// Box2D asserts (aborting the game) on sizes, masses and densities far out of its range, and
// turns places into NaN or throws bodies away on frictions, bounciness, damping, tiny masses
// and densities out of it; a template asking for one is brought within range with one line
// naming the field.
TEST_F(PhysicsTest, OutOfRangePhysicalFieldsAreBoundedWithOneReport) {
    RegisterPhysicsComponents();
    struct Case {
        const char* components;
        const char* field;
    };
    const std::vector<Case> cases = {
        {R"({"type": "SphereCollider", "radius": 1e22})", "radius"},
        {R"({"type": "SphereCollider", "radius": -4})", "radius"},
        {R"({"type": "BoxCollider", "size": [1e22, 1e22, 0]})", "size"},
        {R"({"type": "BoxCollider", "size": [-5, 30, 0]})", "size"},
        {R"({"type": "SphereCollider", "radius": 40, "density": -1})", "density"},
        {R"({"type": "SphereCollider", "radius": 40, "density": 1e30})", "density"},
        {R"({"type": "SphereCollider", "radius": 40, "center": [1e30, -1e30, 0]})", "center"},
        {R"({"type": "PhysicsBody", "mass": 1e30}, {"type": "SphereCollider", "radius": 40})",
         "mass"},
        {R"({"type": "PhysicsBody", "mass": 1e-45}, {"type": "SphereCollider", "radius": 40})",
         "mass"},
        {R"({"type": "SphereCollider", "radius": 40, "density": 1e-40})", "density"},
        {R"({"type": "SphereCollider", "radius": 40, "friction": -1})", "friction"},
        {R"({"type": "SphereCollider", "radius": 40, "friction": 1e39})", "friction"},
        {R"({"type": "SphereCollider", "radius": 40, "bounciness": 1e22})", "bounciness"},
        {R"({"type": "SphereCollider", "radius": 40, "bounciness": 5})", "bounciness"},
        {R"({"type": "SphereCollider", "radius": 40, "bounciness": -3})", "bounciness"},
        {R"({"type": "PhysicsBody", "drag": -50}, {"type": "SphereCollider", "radius": 40})",
         "drag"},
        {R"({"type": "PhysicsBody", "angularDrag": -1e30}, {"type": "SphereCollider", "radius": 40})",
         "angularDrag"},
    };
    for (const Case& c : cases) {
        const auto description =
            nlohmann::json::parse(std::string(R"({"components": [)") + c.components + "]}");
        std::string problem;
        std::vector<std::string> reports;
        const auto read = TemplateReader::Read(description, "chip", problem, reports);
        ASSERT_TRUE(read) << problem;
        ASSERT_EQ(reports.size(), 1u) << c.components;
        EXPECT_TRUE(reports[0].find(c.field) != std::string::npos) << reports[0];
        SceneObject* chip = Instantiate(*read->Root());
        if (!chip->GetComponent<PhysicsBody>()) chip->AddComponent<PhysicsBody>();
        // A shape brought within its range may still be far from any floor.
        const std::string field = c.field;
        const bool shaped = field == "radius" || field == "size" || field == "center";
        EXPECT_TRUE(LandsSanely(chip, 40) || shaped) << c.components;
    }
}

// What code sets is bounded where it reaches Box2D, as what templates ask for is.
TEST_F(PhysicsTest, FieldsSetFromCodeReachBox2DWithinRange) {
    using Setup = void (*)(PhysicsBody&, Collider&);
    const std::vector<Setup> setups = {
        [](PhysicsBody&, Collider& collider) { collider.SetFriction(-1); },
        [](PhysicsBody&, Collider& collider) { collider.SetBounciness(1e6f); },
        [](PhysicsBody&, Collider& collider) { collider.SetDensity(1e-40f); },
        [](PhysicsBody& body, Collider&) { body.SetMass(1e-45f); },
        [](PhysicsBody& body, Collider&) { body.SetDrag(-50); },
    };
    for (std::size_t i = 0; i < setups.size(); ++i) {
        SceneObject* chip = Circle("chip", {0, 240, 0}, 40, true);
        setups[i](*chip->GetComponent<PhysicsBody>(), *chip->GetComponent<SphereCollider>());
        EXPECT_TRUE(LandsSanely(chip, 40)) << "case " << i;
    }
}

}  // namespace
