/*
 * Feeds template descriptions with physics components straight to TemplateReader, without a file
 * or a store, and checks what comes out. The first test compares the fields read with the JSON;
 * the second gives values out of range, expects one report for each case, and then simulates the
 * result above a floor so that the bounded values reach the physics engine. A null result from
 * Read comes with its reason in problem, while reports holds remarks on a template that was still
 * read.
 */
#include <gtest/gtest.h>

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

// Box2D asserts (aborting the game) on sizes, masses and densities far out of its range; a
// template asking for one is brought within range with one line naming the field.
TEST_F(PhysicsTest, OutOfRangeSizesMassesAndDensitiesAreBoundedWithOneReport) {
    RegisterPhysicsComponents();
    // components is pasted between the brackets of the list, so it may hold several entries, as
    // the mass case does.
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
    };
    for (const Case& c : cases) {
        const auto description =
            nlohmann::json::parse(std::string(R"({"components": [)") + c.components + "]}");
        std::string problem;
        std::vector<std::string> reports;
        const auto read = TemplateReader::Read(description, "chip", problem, reports);
        ASSERT_TRUE(read) << problem;
        // One report per field, not per number: the size with 1e22 twice and the center with two
        // bad coordinates still give one.
        ASSERT_EQ(reports.size(), 1u) << c.components;
        EXPECT_TRUE(reports[0].find(c.field) != std::string::npos) << reports[0];
        SceneObject* chip = Instantiate(*read->Root());
        // Cases that list no body get one here, so the steps below run with a body in each.
        if (!chip->GetComponent<PhysicsBody>()) chip->AddComponent<PhysicsBody>();
        Floor();
        RunSteps(30);
        Destroy(chip);
        RunSteps(1);
    }
}

}  // namespace
