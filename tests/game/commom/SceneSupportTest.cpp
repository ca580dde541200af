/*
 * Checks small scene components: two that fit a collider to its object, one that shrinks a button
 * while it is pressed, and one that announces presses through the event center. The collider tests
 * need only the engine, while the press tests use the game fixture. Pointer handlers are called
 * directly with an empty event, so no canvas or hit test takes part, and frames are then run to
 * let the scale change play out.
 */
#include <gtest/gtest.h>

#include "Scripts/Commom/BoxColliderAdjust.h"
#include "Scripts/Commom/ButtonOnClickedHandler.h"
#include "Scripts/Commom/MouseOver.h"
#include "Scripts/Commom/SphereColliderAdjust.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/ui/PointerEvent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

class SceneSupportTest : public testing_support::EngineTest {};

TEST_F(SceneSupportTest, SphereColliderTakesHalfTheDiameter) {
    engine::SceneObject* chip = engine::SceneObject::Create("chip");
    auto* collider = chip->AddComponent<engine::SphereCollider>();
    auto* adjust = chip->AddComponent<SphereColliderAdjust>();
    // The second pair makes sure that a later call replaces the first radius, and that an odd size
    // keeps its half: 85 gives 42.5.
    for (auto [size, radius] : {std::pair{150.0f, 75.0f}, {85.0f, 42.5f}}) {
        adjust->SetColliderSize(size);
        EXPECT_EQ(collider->Radius(), radius);
    }
    // The field was never set by hand, so the component found the collider on its own object.
    EXPECT_EQ(Part<engine::SphereCollider>(*adjust, "_sphereCollider"), collider);
}

TEST_F(SceneSupportTest, BoxColliderMatchesTheRectangleWhenItStarts) {
    engine::SceneObject* wall = engine::SceneObject::Create("wall");
    wall->AddComponent<engine::LayoutRect>()->SetSizeDelta({20, 1200});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // Added last, so the rectangle and the collider are there when it starts in the first frame.
    // Depth comes out as 100, which the rectangle doesn't supply.
    wall->AddComponent<BoxColliderAdjust>();
    testing_support::RunFrames(1);
    EXPECT_EQ(box->Size(), engine::Vec3(20, 1200, 100));
    wall->Layout()->SetSizeDelta({40, 40});
    testing_support::RunFrames(1);
    EXPECT_EQ(box->Size(), engine::Vec3(20, 1200, 100)) << "it is not resized later";
}

class PressFeedbackTest : public testing_support::GameTest {};

TEST_F(PressFeedbackTest, AButtonShrinksWithAClickAndGrowsBack) {
    // The services are made before the press, as the handler plays a sound when it is pressed.
    ResourcesService::GetInstance();
    AudioService::GetInstance();
    engine::SceneObject* button = engine::SceneObject::Create("button");
    auto* handler = button->AddComponent<ButtonOnClickedHandler>();
    testing_support::SetField(*handler, "trans", "");
    testing_support::SetField(*handler, "vector", {0.9f, 0.9f, 0.9f});
    // Sounds are compared with this starting count, so ones played earlier don't matter.
    const std::size_t sounds = engine::Audio::OneShotCount();
    handler->OnPointerDown(engine::PointerEvent{});
    // Three frames catch the shrink half way and four more complete it; checking only the end
    // would also accept a jump to 0.9.
    testing_support::RunFrames(3);
    EXPECT_GT(button->GetTransform().LocalScale().x, 0.9f) << "it takes 0.1 s";
    testing_support::RunFrames(4);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.9f);
    EXPECT_EQ(engine::Audio::OneShotCount(), sounds + 1);
    handler->OnPointerUp(engine::PointerEvent{});
    testing_support::RunFrames(7);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(engine::Audio::OneShotCount(), sounds + 1) << "no sound on release";
}

TEST_F(PressFeedbackTest, EveryPressOnThePlayAreaIsAnnouncedOnce) {
    engine::SceneObject* area = engine::SceneObject::Create("area");
    auto* mouseOver = area->AddComponent<MouseOver>();
    int announced = 0;
    EventCenter::AddEvent(UIEvent::EventType::isMouseOver, CallBack<bool>([&](bool on) {
                              EXPECT_TRUE(on);
                              ++announced;
                          }));
    engine::LogCapture log;
    // Two presses with a release between them: two announcements show that the release adds none
    // and that the second press is not swallowed.
    mouseOver->OnPointerDown(engine::PointerEvent{});
    mouseOver->OnPointerUp(engine::PointerEvent{});
    mouseOver->OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(
        log.CountStartingWith(engine::LogLevel::Info, "OnPointerDownOnPointerDownOnPointerDown"),
        2u);
}

}  // namespace
