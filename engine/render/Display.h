#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Image;

// Where a window stands on the desktop and its size, in points.
struct WindowPlacement {
    int width = 450;
    int height = 800;
    // Without a place the window is centred.
    bool placed = false;
    int x = 0;
    int y = 0;
    // The size is in pixels and stays: the window neither resizes nor follows the screen's
    // density (a replay's screen, whose pixels the recorded input is in).
    bool fixedPixels = false;
};

// The picture the game is drawn into: a window on desktops and phones, or, headless, an
// off-screen picture of a chosen size. The UI canvases are drawn into it (see Canvas): into a
// window at the end of every frame; into an off-screen picture, which nobody sees, only when
// it is asked for (Draw, Capture, SaveScreenshot), from the scene as it is then, which
// between two frames is what the frame left. Sizes are in pixels; a window on a high-density
// screen has more pixels than its size in points. SDL must be started first
// (Platform::Start); the display closes itself when the platform stops.
class Display {
public:
    static constexpr int DefaultWindowWidth = 450;
    static constexpr int DefaultWindowHeight = 800;
    static constexpr int DefaultOffscreenWidth = 720;
    static constexpr int DefaultOffscreenHeight = 1280;

    // An off-screen picture of the off-screen size when headless, else the default window.
    // False, with one error line, when it cannot be made.
    [[nodiscard]] static bool Open(bool headless);
    // A resizable portrait window titled "Tumbrelix", size in points.
    [[nodiscard]] static bool OpenWindow(int width = DefaultWindowWidth,
                                         int height = DefaultWindowHeight);
    // A window at a place; a place where no screen would show its top is not taken (the
    // window is centred), so a window remembered on a screen since unplugged is not lost.
    [[nodiscard]] static bool OpenWindow(const WindowPlacement& placement);
    [[nodiscard]] static bool OpenOffscreen(int width, int height);
    // The size headless displays get (the --size option); an open off-screen display is
    // remade at that size.
    static void SetOffscreenSize(int width, int height);
    static void Close();

    static bool IsOpen();
    static bool IsOffscreen();
    // The size of the drawn picture; without a display, the off-screen size.
    static int PixelWidth();
    static int PixelHeight();
    // Draws the window's picture at a fixed size in pixels, scaled to fit the window with bars,
    // so that what is on the screen and where a press lands are those of that size (a replay
    // watched in a window of another size); 0 x 0 goes back to the window's own size.
    static void SetFixedPixelSize(int width, int height);

    // The window's place and size out of full screen (while full screen: those it had before,
    // and goes back to), as OpenWindow takes them: the place is that of the window's frame,
    // which a window manager with title bars draws above and around it; none without a window.
    static std::optional<WindowPlacement> CurrentWindowPlacement();
    // Called from Platform::PumpEvents when the window's placement may have changed for good:
    // PlacementSettleSeconds after the last event of a move or resize (not on each one), and
    // at once when the window is minimised or the app goes to the background. One handler at
    // a time; an empty one removes it.
    static constexpr double PlacementSettleSeconds = 0.5;
    static void OnPlacementSettled(std::function<void()> handler);
    // Full screen at the desktop's resolution, or back to the window. F11 toggles it too.
    static void SetFullscreen(bool fullscreen);
    static bool IsFullscreen();

    // How many pictures a second the screen shows: the window's display's refresh rate, or
    // DefaultRefreshRate when it is unknown or the display is off-screen.
    static constexpr int DefaultRefreshRate = 60;
    static int RefreshRate();

    // What the screen shows where nothing is drawn. Default: black.
    static void SetClearColor(Color color);

    // Where the CPU draws every pixel (SDL's software renderer), the display keeps drawings
    // from frame to frame: sprites scaled to the size they are shown at, turned ones also
    // turned at that size to the angles they are drawn at (a turn within a few degrees serves a
    // sprite that keeps turning), tinted texts tinted ahead, and the frame's opening that did
    // not change (background, container, what rests) as one picture. The frames look the same
    // either way, but for a turning sprite's angle and a tinted text's rounding. On by default;
    // off draws every frame from the sprites.
    static void KeepDrawings(bool keep);

    // Draws the scene into the display now.
    static void Draw();
    // The off-screen picture of the scene now; nullptr for a window or without a display.
    static std::shared_ptr<Image> Capture();
    // The scene as it is now, drawn into a picture of the display's size that nobody sees: off
    // screen the display's own (Capture); for a window one made for it, whose drawing leaves
    // the window's picture as it was (the window uploads its pictures and texts again at its
    // next frame). nullptr without a display.
    static std::shared_ptr<Image> DrawPicture();
    // Writes a PNG of the scene as it is now, drawn for it (into a window too: it shows that
    // frame). False (one error line) when it cannot.
    [[nodiscard]] static bool SaveScreenshot(const std::string& path);
};

}  // namespace engine
