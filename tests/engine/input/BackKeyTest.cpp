#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/platform/Platform.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Input;
using namespace testing_support;

class BackKeyTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Platform::Start(true)); }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::Stop();
    }
    // A key going down as the platform reports it, then one frame of one tick.
    bool BackAfterKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
        engine::Platform::PumpEvents();
        RunFrames(1, kTick);
        return Input::BackPressed();
    }
};

TEST_F(BackKeyTest, EscapeAndTheSystemBackKeyPressBackForOneTick) {
    EXPECT_TRUE(BackAfterKey(SDLK_ESCAPE));
    RunFrames(1, kTick);
    EXPECT_FALSE(Input::BackPressed()) << "one tick only";
    EXPECT_TRUE(BackAfterKey(SDLK_AC_BACK));
    EXPECT_FALSE(BackAfterKey(SDLK_ESCAPE, true)) << "a held key's repeats are no new press";
    EXPECT_FALSE(BackAfterKey(SDLK_SPACE));
}

// The page asks for the pause this way when it is shown again: the press must reach the game
// on the next frame and be in the run's replay.
TEST_F(BackKeyTest, AHostsBackPressIsTakenWithTheNextEventsAndRecorded) {
    Input::StartRecording();
    Input::PressBack();
    EXPECT_FALSE(Input::BackPressed()) << "not before the events are taken";
    engine::Platform::PumpEvents();
    RunFrames(1, kTick);
    EXPECT_TRUE(Input::BackPressed());
    const engine::InputTimeline& recorded = Input::Recording();
    ASSERT_EQ(recorded.events.size(), 1u);
    EXPECT_EQ(recorded.events[0].kind, engine::InputEvent::Kind::Back);
}

TEST_F(BackKeyTest, AScriptsBackStepPressesBackOnItsFrame) {
    PlayScript("2 back");
    RunFrames(1, kTick);
    EXPECT_FALSE(Input::BackPressed());
    RunFrames(1, kTick);
    EXPECT_TRUE(Input::BackPressed());
    RunFrames(1, kTick);
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
