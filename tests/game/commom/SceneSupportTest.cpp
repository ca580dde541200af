#include <gtest/gtest.h>

#include "Scripts/Commom/BoxColliderAdjust.h"
#include "Scripts/Commom/SphereColliderAdjust.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace {

class SceneSupportTest : public testing_support::EngineTest {};

TEST_F(SceneSupportTest, SphereColliderTakesHalfTheDiameter) {
    engine::SceneObject* chip = engine::SceneObject::Create("chip");
    auto* collider = chip->AddComponent<engine::SphereCollider>();
    auto* adjust = chip->AddComponent<SphereColliderAdjust>();
    for (auto [size, radius] : {std::pair{150.0f, 75.0f}, {85.0f, 42.5f}}) {
        adjust->SetColliderSize(size);
        EXPECT_EQ(collider->Radius(), radius);
    }
    EXPECT_EQ(adjust->_sphereCollider.Get(), collider);
}

TEST_F(SceneSupportTest, BoxColliderMatchesTheRectangleWhenItStarts) {
    engine::SceneObject* wall = engine::SceneObject::Create("wall");
    wall->AddComponent<engine::LayoutRect>()->SetSizeDelta({20, 1200});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    wall->AddComponent<BoxColliderAdjust>();
    testing_support::RunFrames(1);
    EXPECT_EQ(box->Size(), engine::Vec3(20, 1200, 100));
    wall->Layout()->SetSizeDelta({40, 40});
    testing_support::RunFrames(1);
    EXPECT_EQ(box->Size(), engine::Vec3(20, 1200, 100)) << "it is not resized later";
}

}  // namespace
