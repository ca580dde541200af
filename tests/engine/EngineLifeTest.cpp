/*
 * Checks how an engine ends, how the next one starts, and what happens with none or two. The
 * fixture's chip carries a body, a looping sound and a Witness, which writes the state of the
 * systems into the fixture's Farewell when it is destroyed. The tests then end the engine
 * themselves and compare what is left. The death tests stand outside the fixture, as they need a
 * program with no engine running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using namespace engine;
using testing_support::RunFrames;

// What the systems looked like to a component as its engine took it down.
struct Farewell {
    // The defaults are the opposite of what the test expects, so a Witness that is never called
    // makes it fail.
    bool physicsRunning = false;
    bool tweenActive = false;
    std::size_t soundingVoices = 0;
    double gameTime = 0;
};

// Added last to a chip, so it is the first of the chip's components to go.
class Witness : public Component {
public:
    // Points outside the component, because the record is read after the component is gone. It
    // must be set before the object is destroyed.
    Farewell* farewell = nullptr;
    TweenHandle tween;
    void OnDestroyed() override {
        *farewell = {PhysicsWorld::IsRunning(), tween.IsActive(), Audio::SoundingVoiceCount(),
                     Time::GameTime()};
    }
};

class EngineLifeTest : public testing_support::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        music = testing_support::LoadSound("bg", "ogg");
        ASSERT_NE(music, nullptr);
    }

    // A falling chip with a body, a looping sound and a long tween of its own.
    SceneObject* MakeChip() {
        // The sound loops and the tween lasts 100, so neither can end by itself in the few frames
        // a test runs. If one is found stopped, the teardown stopped it.
        SceneObject* chip = SceneObject::Create("chip");
        chip->AddComponent<PhysicsBody>();
        chip->AddComponent<SphereCollider>()->SetRadius(20);
        auto* sound = chip->AddComponent<SoundSource>();
        sound->SetClip(music);
        sound->SetLoop(true);
        sound->Play();
        auto* witness = chip->AddComponent<Witness>();
        witness->farewell = &farewell;
        witness->tween = Tweens::Float(0, 1, 100, [](float) {});
        return chip;
    }

    std::shared_ptr<SoundClip> music;
    Farewell farewell;
    LogCapture capture;
};

TEST_F(EngineLifeTest, ComponentsGoFirstWhileTheSystemsTheyUseStillRun) {
    MakeChip();
    // Lets game time move on, so that the time seen at the farewell can be told from a clock
    // already set back to zero.
    RunFrames(10);
    theEngine.reset();

    EXPECT_TRUE(farewell.physicsRunning);
    EXPECT_TRUE(farewell.tweenActive);
    EXPECT_EQ(farewell.soundingVoices, 1u);
    EXPECT_GT(farewell.gameTime, 0);
    // The message is only built when the check fails, so taking element 0 never touches an empty
    // list.
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty()) << capture.Messages(LogLevel::Error)[0];
    EXPECT_FALSE(PhysicsWorld::IsRunning());
}

TEST_F(EngineLifeTest, ANewEngineStartsEmptyWithItsClocksAtZero) {
    // The id is kept, not the pointer, as the object itself is gone by the time of the check.
    const ObjectId chip = MakeChip()->Id();
    SceneManager::KeepAcrossLoads(*SceneObject::Create("kept"));
    // Time scale, gravity and the frames run all move state away from its starting values;
    // otherwise the checks below would pass even if it leaked into the new engine.
    Time::SetTimeScale(2);
    PhysicsWorld::Instance().SetGravity({0, -10, 0});
    RunFrames(10);
    // The handle outlives the engine that made its tween, and must read as inactive while another
    // engine runs.
    const TweenHandle tween = Tweens::Float(0, 1, 100, [](float) {});
    theEngine.reset();
    theEngine.emplace();

    EXPECT_FALSE(Object::IsAlive(chip));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(SceneManager::Active().RootCount(), 0u);
    EXPECT_EQ(SceneManager::Kept().RootCount(), 0u);
    EXPECT_EQ(Audio::SoundingVoiceCount(), 0u);
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::GameTime(), 0);
    EXPECT_EQ(Time::RealTimeSinceStartup(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(PhysicsWorld::Instance().Gravity(), PhysicsWorld::DefaultGravity);
}

// Using the engine before making one is a fault of the program: one line names what was used.
TEST(EngineDeathTest, ASystemUsedWithNoEngineRunningIsOneLineAndAnAbort) {
    const std::vector<std::pair<std::string, std::function<void()>>> uses = {
        {"the frame loop", [] { FrameLoop::RunFrame(0.01f); }},
        {"the clocks", [] { (void)Time::DeltaTime(); }},
        {"the scene manager", [] { SceneObject::Create("lost"); }},
        {"the physics world", [] { (void)PhysicsWorld::Instance().Gravity(); }},
        {"the input system", [] { (void)Input::TouchCount(); }},
        {"the mixer's channels", [] { (void)Audio::SoundingVoiceCount(); }},
        {"the tween system", [] { Tweens::Float(0, 1, 1, [](float) {}); }},
    };
    // EXPECT_DEATH runs each use in a child process, so one abort does not keep the next from
    // being tried. For "the clocks" the expected line starts "the clocks was used with no engine
    // running".
    for (const auto& [part, use] : uses)
        EXPECT_DEATH(use(), part + " was used with no engine running; make an engine::Engine");
}

// The first engine is still alive when the second is constructed, and that must end the process.
TEST(EngineDeathTest, OnlyOneEngineRunsAtATime) {
    EXPECT_DEATH(
        {
            Engine first;
            Engine second;
        },
        "only one engine::Engine runs at a time");
}

}  // namespace
