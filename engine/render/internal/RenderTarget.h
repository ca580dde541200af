#pragma once

#include <SDL_render.h>

#include <memory>
#include <string>

namespace engine {

class Image;
struct WindowPlacement;

// Lives exactly as long as one SDL renderer; textures hold it weakly to know whether their
// renderer (which frees them along with itself) is still there.
struct RendererLife {};

// An SDL renderer with what it draws into: a window, or a surface in memory.
class RenderTarget {
public:
    // nullptr, with one error line, when SDL cannot make it.
    static std::unique_ptr<RenderTarget> OpenWindow(const WindowPlacement& placement);
    static std::unique_ptr<RenderTarget> OpenOffscreen(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // nullptr off screen.
    SDL_Window* Window() const { return window_; }
    bool IsOffscreen() const { return surface_ != nullptr; }
    // SDL's software renderer: every pixel is drawn by the CPU.
    bool DrawsOnCpu() const { return drawsOnCpu_; }
    // Refreshes a second of the window's display; 0 when unknown or off-screen.
    int RefreshRate() const;
    // The pixel format of the drawn picture.
    Uint32 PixelFormat() const;
    const std::shared_ptr<RendererLife>& Life() const { return life_; }
    // The drawn picture's size in pixels (more than the window's points on dense screens), or
    // the fixed size it is drawn at while it has one.
    void PixelSize(int& width, int& height) const;
    // Draws at a fixed size, scaled into the window with bars to keep its shape; 0 x 0 draws at
    // the window's own size again.
    void SetFixedSize(int width, int height);

    std::shared_ptr<Image> ReadPixels() const;
    // Written during the next Present, before the picture is shown.
    void RequestScreenshot(std::string path);
    // Whether the picture last asked for has been written: false before it is and when it
    // could not be (an error line says why).
    bool ScreenshotWritten() const { return screenshotWritten_; }
    // The end of a drawn frame.
    void Present();

private:
    RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    std::shared_ptr<Image> ReadOutput(int width, int height) const;

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    bool drawsOnCpu_ = false;
    std::shared_ptr<RendererLife> life_ = std::make_shared<RendererLife>();
    std::string pendingScreenshot_;
    bool screenshotWritten_ = false;
    int fixedWidth_ = 0;
    int fixedHeight_ = 0;
};

// Writes the picture as a PNG file; false with one error line when it cannot.
bool WritePng(const Image& image, const std::string& path);

}  // namespace engine
