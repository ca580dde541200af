/*
 * Feeds touches and clicks to the game on an offscreen display and checks how the held chip aims
 * and drops. Input comes in two ways: scripts whose lines are tied to frame numbers, and SDL
 * events that are pushed and pumped at once, between frames. A test opens the platform and a
 * display of a chosen size before it launches the game, then sends input, runs frames and reads
 * the held chip's x or whether a chip is held. TearDown takes these down in the opposite order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "engine/core/LayoutRect.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/Display.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

constexpr float kLongFrame = 0.5f;  // two of these let the aim reach its target

class TouchControlTest : public testing_support::PlayTest {
protected:
    void OpenScreen(int width, int height) {
        ASSERT_TRUE(engine::Platform::Start(true));
        engine::Display::SetOffscreenSize(width, height);
        ASSERT_TRUE(engine::Display::OpenOffscreen(width, height));
    }
    void Open(int width, int height) {
        OpenScreen(width, height);
        play = Play();
        ASSERT_NE(play, nullptr);
    }
    void TearDown() override {
        // The game is torn down first, while the display and platform it was opened on are still
        // there.
        PlayTest::TearDown();
        engine::Display::Close();
        engine::Platform::Stop();
    }
    // Each line of a script holds a frame number, an action and a point in pixels. The numbers
    // count from the moment the script is played, so a second script starts at 1 again.
    void Script(const std::string& text) {
        std::string error;
        auto script = engine::InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        engine::Input::PlayScript(std::move(*script));
    }
    float HitX() { return play->HitChip()->Rect()->AnchoredPosition().x; }
    // SDL gives touch points as fractions of the screen from 0 to 1, not as pixels. The touch id
    // is the same for each event, so fingers count as being on one device and are told apart by
    // fingerId alone. Pumping here lets several events arrive before the next frame.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
        engine::Platform::PumpEvents();
    }
    // A left click's press or release at a point of the 720 x 1280 screen.
    void Mouse(Uint32 type, engine::Vec2 pixel) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(pixel.x);
        event.button.y = static_cast<int>(pixel.y);
        SDL_PushEvent(&event);
        engine::Platform::PumpEvents();
    }
    // A finger's tap at a point of the 720 x 1280 screen, and frames enough for its ticks:
    // one frame in six makes no step.
    void Tap(engine::Vec2 pixel) {
        // Finger events need fractions, so pixels are divided by the screen's size: {216, 768}
        // becomes 0.3 and 0.6.
        Finger(SDL_FINGERDOWN, 9, pixel.x / 720, pixel.y / 1280);
        RunFrames(1);
        Finger(SDL_FINGERUP, 9, pixel.x / 720, pixel.y / 1280);
        RunFrames(2);
    }
    GameingPanel* play = nullptr;
};

// One touch at pixel x on a screen of this width, and the layout x at which the held chip should
// end.
struct Mapping {
    int width;
    float x, layoutX;
};

// Each case in a process of its own: the services are process-wide.
class ScreenMappingTest : public TouchControlTest, public ::testing::WithParamInterface<Mapping> {};

// The expected value is (x - half the width) * 720 / width. On 1080 pixels the right edge gives
// 540 * 720 / 1080 = 360. On 1081 the half is cut to 540, so the right edge gives about 360.33 and
// the left one about -359.67.
TEST_P(ScreenMappingTest, ScreenXMapsToTheContainersLayoutX) {
    const Mapping c = GetParam();
    Open(c.width, 1920);
    // The walls are moved far outside the screen, so that a touch on its very edge is not held
    // back by them.
    Part<engine::LayoutRect>(*play, "_contentColliderRange")
        ->SetSizeDelta({4000, 10});  // no clamp here
    Script("1 down " + std::to_string(static_cast<int>(c.x)) + " 1100\n");
    RunFrames(2, kLongFrame);
    EXPECT_NEAR(HitX(), c.layoutX, 0.01f);
}

// Half the width is taken in whole pixels: 1081 gives 540.
INSTANTIATE_TEST_SUITE_P(Widths, ScreenMappingTest,
                         ::testing::Values(Mapping{1080, 0, -360}, Mapping{1080, 540, 0},
                                           Mapping{1080, 1080, 360},
                                           Mapping{1081, 0, -540 * 720.0f / 1081},
                                           Mapping{1081, 540, 0},
                                           Mapping{1081, 1081, 541 * 720.0f / 1081}));

TEST_F(TouchControlTest, AMovingTouchAimsAndTheReleaseDrops) {
    // On a screen 720 pixels wide one pixel is one layout unit, so a finger at 600 aims at 600 -
    // 360 = 240.
    Open(720, 1280);
    Script("1 down 360 900\n2 move 500 900\n3 move 600 900\n4 up 600 900\n");
    RunFrames(3, kLongFrame);
    EXPECT_NEAR(HitX(), 240, 0.01f) << "following the finger, inside the walls";
    // Taken before the release, because afterwards HitChip is to return a different chip.
    GameObjectItem* dropped = play->HitChip();
    RunFrames(1);
    EXPECT_FALSE(play->HoldsChip());
    EXPECT_FALSE(Part<engine::LayoutRect>(*play, "_line")->Owner().ActiveSelf())
        << "the aim line hides from the drop";
    // Touches are not read until the next hit chip: this drag moves nothing.
    Script("1 down 100 900\n5 move 150 900\n");
    RunFrames(20);  // 0.33 s
    EXPECT_FALSE(play->HoldsChip());
    // These add to the 20 frames before: 33 frames after the release there is still no chip, and
    // 39 frames after it there is. The next chip is thus due between 0.55 and 0.65 seconds.
    RunFrames(13);  // 0.55 s after the release
    EXPECT_FALSE(play->HoldsChip());
    RunFrames(6);  // 0.65 s
    EXPECT_TRUE(play->HoldsChip());
    EXPECT_NE(play->HitChip(), dropped);
    EXPECT_TRUE(Part<engine::LayoutRect>(*play, "_line")->Owner().ActiveSelf());
}

// The frame counts used below all make the same time, a sixth of a second: 10 at 60 Hz, 24 at 144
// Hz and 5 at 30 Hz.
struct StillFinger {
    int hz;
    int heldFrames;
};

class StillFingerTest : public TouchControlTest,
                        public ::testing::WithParamInterface<StillFinger> {};

// A finger moved to a point and held there drops the chip under it, at any frame rate.
TEST_P(StillFingerTest, TheChipDropsUnderAFingerThatStopped) {
    const StillFinger c = GetParam();
    Open(720, 1280);
    // The press and the move take frames 1 and 2, the still frames follow and the release comes
    // right after them: with 10 held frames, on frame 13.
    Script("1 down 360 900\n2 move 500 900\n" + std::to_string(3 + c.heldFrames) + " up 500 900\n");
    const float frame = 1.0f / static_cast<float>(c.hz);
    RunFrames(2 + c.heldFrames, frame);
    GameObjectItem* held = play->HitChip();
    RunFrames(1, frame);
    ASSERT_FALSE(play->HoldsChip()) << "released";
    // The finger stopped at 500 - 360 = 140. The aim glides to its target, so a gap of up to 2
    // units is allowed.
    EXPECT_NEAR(held->Rect()->AnchoredPosition().x, 140, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StillFingerTest,
                         ::testing::Values(StillFinger{60, 10}, StillFinger{144, 24},
                                           StillFinger{30, 5}));

TEST_F(TouchControlTest, TwoFingersAimNothingUntilOneIsLifted) {
    Open(720, 1280);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.7f);
    Finger(SDL_FINGERDOWN, 2, 0.9f, 0.7f);
    RunFrames(1, kLongFrame);
    // Read with both fingers already down, so this is the place the chip has to keep.
    const float start = HitX();
    // A move by 0.3 of the width, or 216 units, shows clearly in the chip's x if the first finger
    // still aims.
    Finger(SDL_FINGERMOTION, 1, 0.8f, 0.7f);
    RunFrames(2, kLongFrame);
    EXPECT_EQ(engine::Input::TouchCount(), 2);
    EXPECT_FLOAT_EQ(HitX(), start);
    Finger(SDL_FINGERUP, 2, 0.9f, 0.7f);
    RunFrames(2, kLongFrame);
    EXPECT_TRUE(play->HoldsChip()) << "a lifted second finger drops nothing";
}

// A browser's player: PLAY clicked with the mouse, then a chip dragged and dropped by a finger
// in the first frames of the play panel, the release of the click with it or a little after.
struct EarlyDrop {
    // Frames between the release of the click and the finger's press; with 0 both reach the game
    // before the same frame.
    int framesAfterTheClick;
    // Frames between the finger's last move and its release; with 0 the whole drag arrives without
    // a frame in between.
    int framesHeld;
};

class EarlyDropTest : public TouchControlTest, public ::testing::WithParamInterface<EarlyDrop> {
protected:
    // Finds the middle in the object's own coordinates, carries it into the world and then to
    // screen pixels. The fourth component has to be 1, or the matrix would leave out the object's
    // position.
    static engine::Vec2 CentreOf(const engine::SceneObject& object) {
        const engine::Rect rect = object.Layout()->LocalRect();
        const glm::vec4 centre = object.GetTransform().LocalToWorld() *
                                 glm::vec4(rect.x + rect.width / 2, rect.y + rect.height / 2, 0, 1);
        return engine::CanvasMapping::Current().CanvasToScreen(engine::Vec2(centre));
    }
};

TEST_P(EarlyDropTest, IsTakenAndSoAreTheDropsAndTapsAfterIt) {
    const EarlyDrop c = GetParam();
    OpenScreen(720, 1280);
    // With this stored before Launch the game opens on the start screen, which holds the PLAY
    // button.
    engine::Preferences::Store().SetString("IsNatureKey", "y");
    Launch();
    RunFrames(60);
    const engine::Vec2 playButton =
        CentreOf(Part<engine::Button>(*Find<NatureInfoPanel>(), "_btn")->Owner());
    Mouse(SDL_MOUSEBUTTONDOWN, playButton);
    RunFrames(1);
    Mouse(SDL_MOUSEBUTTONUP, playButton);
    RunFrames(c.framesAfterTheClick);
    Finger(SDL_FINGERDOWN, 3, 0.45f, 0.6f);
    // Five small moves, from 0.46 to 0.50, end at the point where the finger is lifted.
    for (int step = 1; step <= 5; ++step) Finger(SDL_FINGERMOTION, 3, 0.45f + 0.01f * step, 0.6f);
    RunFrames(c.framesHeld);
    Finger(SDL_FINGERUP, 3, 0.5f, 0.6f);
    RunFrames(3);
    // Looked up only now, because the click on PLAY is what opens this panel.
    play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->HoldsChip()) << "the early drop is taken";
    RunFrames(60);
    ASSERT_TRUE(play->HoldsChip());
    EXPECT_EQ(engine::Input::TouchCount(), 0) << "no touch is left behind";
    Tap({216, 768});
    RunFrames(1);
    EXPECT_FALSE(play->HoldsChip()) << "the next drop is taken";
    RunFrames(60);
    // A tap that opens the settings shows that buttons, and not only drops, still answer to
    // touches.
    Tap(CentreOf(Part<engine::Button>(*play, "_setting")->Owner()));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "SettingPanel"}));
}

INSTANTIATE_TEST_SUITE_P(, EarlyDropTest,
                         ::testing::Values(EarlyDrop{0, 0}, EarlyDrop{0, 2}, EarlyDrop{1, 0},
                                           EarlyDrop{1, 2}, EarlyDrop{3, 1}));

}  // namespace
