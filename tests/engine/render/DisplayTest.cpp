/*
 * Checks what the display draws, saves and reports, both off-screen and in a real SDL window. The
 * display is one shared state behind static calls, so a window case first closes the one the
 * fixture starts with, then opens its own, and skips itself where the video driver has no windows.
 * Picture cases draw a red square and sample the result, and event cases push SDL events and pump
 * them at once, so that the effect can be checked on the next line.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Display;
using namespace testing_support;

std::vector<unsigned char> FileBytes(const std::string& path) {
    // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
    // gives an empty list, which then fails at decoding.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DisplayTest : public RenderTest {
protected:
    // Lands in the middle of the canvas, so the centre pixel is red and the corners keep the
    // background.
    void AddRedSquare() {
        AddRect(*canvas, "square", {0, 0}, {100, 100})
            ->AddComponent<engine::UiImage>()
            ->SetSprite(SolidSprite(kRed));
    }

    TempFolder folder;
};

TEST_F(DisplayTest, ScreenshotIsAPngOfTheDrawnFrame) {
    AddRedSquare();
    RunFrames(1);
    const std::string path = folder.File("shot.png");
    ASSERT_TRUE(Display::SaveScreenshot(path));
    auto picture = engine::Image::Decode(FileBytes(path));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 720);
    EXPECT_EQ(picture->Height(), 1280);
    EXPECT_TRUE(Near(PixelAt(*picture, 360, 640), kRed, 12));
    EXPECT_TRUE(Near(PixelAt(*picture, 10, 10), kBackground, 12));
}

TEST_F(DisplayTest, OffscreenSizeCanBeChangedAndTheCanvasFollows) {
    AddRedSquare();
    Display::SetOffscreenSize(360, 640);
    EXPECT_EQ(Display::PixelWidth(), 360);
    EXPECT_EQ(Display::PixelHeight(), 640);
    // At half scale the square covers 155 to 205 across and 295 to 345 down. The red sample stays
    // 2 pixels inside that, clear of blended edges.
    auto frame = DrawFrame();
    ASSERT_EQ(frame->Width(), 360);
    // Half the scale: the square is 50 pixels across.
    EXPECT_GT(ShareOf(*frame, {157, 297, 46, 46}, kRed), 0.99);
    EXPECT_GT(ShareOf(*frame, {100, 100, 40, 40}, kBackground), 0.99);
}

TEST_F(DisplayTest, WithoutADisplayNothingIsDrawnAndScreenshotsFail) {
    AddRedSquare();
    Display::Close();
    // Started after Close, so it collects only what the frames and the failed calls below log.
    engine::LogCapture capture;
    RunFrames(2);
    EXPECT_FALSE(Display::Capture());
    EXPECT_FALSE(Display::SaveScreenshot(folder.File("none.png")));
    // Two frames and two failed calls make one error between them.
    EXPECT_EQ(capture.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Display::PixelWidth(), 720) << "the off-screen size stands in";
}

TEST_F(DisplayTest, WindowScreenshotIsWrittenAtOnceOrSaysWhyNot) {
    Display::Close();
    if (!Display::OpenWindow()) GTEST_SKIP() << "this video driver makes no windows";
    AddRedSquare();
    {
        // The subfolder was never created, so writing must fail. The scope ends the capture before
        // the screenshot that should succeed.
        engine::LogCapture capture;
        EXPECT_FALSE(Display::SaveScreenshot(folder.File("missing/window.png")));
        EXPECT_EQ(capture.Messages(engine::LogLevel::Error).size(), 1u);
    }
    const std::string path = folder.File("window.png");
    // No frame has been run since the square was added, so the call itself has to get it drawn.
    ASSERT_TRUE(Display::SaveScreenshot(path));
    auto picture = engine::Image::Decode(FileBytes(path));
    ASSERT_TRUE(picture);
    // Compared with the display's own size, as a window's pixel count can depend on the screen's
    // density.
    EXPECT_EQ(picture->Width(), Display::PixelWidth());
    EXPECT_EQ(picture->Height(), Display::PixelHeight());
    EXPECT_TRUE(Near(PixelAt(*picture, picture->Width() / 2, picture->Height() / 2), kRed, 12));
}

TEST_F(DisplayTest, F11TogglesFullScreenAndThePlacementOutOfItIsKept) {
    Display::Close();
    if (!Display::OpenWindow({.width = 300, .height = 500})) GTEST_SKIP() << "no windows here";
    EXPECT_EQ(Display::CurrentWindowPlacement()->width, 300);
    // Pushes the key and pumps in one go, so the mode can be read right after the call.
    const auto pressF11 = [] {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&event);
        engine::Platform::PumpEvents();
    };
    pressF11();
    // Can only be found out by trying, so the skip comes after the first key press.
    if (!Display::IsFullscreen()) GTEST_SKIP() << "this video driver has no full screen";
    EXPECT_EQ(Display::CurrentWindowPlacement()->height, 500) << "the size to go back to";
    pressF11();
    EXPECT_FALSE(Display::IsFullscreen());
    EXPECT_EQ(Display::CurrentWindowPlacement()->width, 300);
}

TEST_F(DisplayTest, AWindowOfFixedPixelsDrawsThatManyAtAnyDensity) {
    Display::Close();
    if (!Display::OpenWindow({.width = 360, .height = 640, .fixedPixels = true}))
        GTEST_SKIP() << "this video driver makes no windows";
    // On a dense screen a window's size in points and in pixels differ; with fixedPixels the
    // numbers asked for are the pixels.
    EXPECT_EQ(Display::PixelWidth(), 360);
    EXPECT_EQ(Display::PixelHeight(), 640);
}

// A place whose sum with the window's size passes the int limits must not wrap round onto a
// screen: the window opens centred on the first, as for any place off every screen.
TEST_F(DisplayTest, APlaceThatOverflowsWithItsSizeIsNotTaken) {
    constexpr int kMax = INT_MAX, kMin = INT_MIN;
    // The first place overflows by exactly one: INT_MAX - 449 + 450. The last does not overflow at
    // all and is simply off every screen, so it shows the ordinary answer.
    const std::pair<int, int> places[] = {{kMax - 449, 0}, {kMax - 100, 0}, {0, kMax - 10},
                                          {kMax, kMax},    {kMin, 0},       {0, kMin},
                                          {9000, 9000}};
    SDL_Rect screen;
    for (const auto& [x, y] : places) {
        SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
        Display::Close();
        if (!Display::OpenWindow({.width = 450, .height = 800, .placed = true, .x = x, .y = y}))
            GTEST_SKIP() << "no windows here";
        // Asked for while the window is open, as SDL answers only with its video running.
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
        const engine::WindowPlacement opened = *Display::CurrentWindowPlacement();
        EXPECT_EQ(opened.x, screen.x + (screen.w - 450) / 2);
        EXPECT_EQ(opened.y, screen.y + (screen.h - 800) / 2);
    }
}

// The default of 0 serves the application events, which have no window event code.
void SendEvent(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
    engine::Platform::PumpEvents();
}

TEST_F(DisplayTest, APlacementIsToldWhenAMoveEndsAndAtOnceWhenTheWindowLeavesTheScreen) {
    Display::Close();
    if (!Display::OpenWindow()) GTEST_SKIP() << "this video driver makes no windows";
    int told = 0;
    // The callback holds a reference to a local variable, so it has to be cleared before the test
    // returns.
    Display::OnPlacementSettled([&told] { ++told; });
    for (int i = 0; i < 20; ++i) SendEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED);
    // Taken before the last event is sent, so the time measured from it is never shorter than the
    // real wait.
    const double lastEvent = engine::Platform::Now();
    SendEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(told, 0) << "not while the window is being dragged";
    // Pumping gives the display its chance to notice that the moves have stopped. The limit of 10
    // s turns a missing call into a failure instead of a hang.
    while (told == 0 && engine::Platform::Now() < lastEvent + 10) {
        SDL_Delay(10);
        engine::Platform::PumpEvents();
    }
    EXPECT_EQ(told, 1) << "once, when the moves stop";
    EXPECT_GE(engine::Platform::Now() - lastEvent, Display::PlacementSettleSeconds);
    // One more pump shows that a settled placement is not told again.
    engine::Platform::PumpEvents();
    EXPECT_EQ(told, 1);
    SendEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED);
    // The move before it is still waiting to settle, and both are told in one call: the count goes
    // from 1 to 2, not to 3.
    SendEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(told, 2) << "minimised: at once, the move with it";
    // Told at once even though no move is waiting.
    SendEvent(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(told, 3);
    Display::Close();
    SendEvent(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(told, 3) << "nothing to tell without a window";
    Display::OnPlacementSettled({});
}

TEST_F(DisplayTest, WithoutAWindowThereIsNoPlacementAndNoFullScreen) {
    // The fixture's display is off-screen, so the optional placement is empty and the request for
    // full screen below changes nothing.
    EXPECT_FALSE(Display::CurrentWindowPlacement());
    Display::SetFullscreen(true);
    EXPECT_FALSE(Display::IsFullscreen());
}

}  // namespace
