#pragma once

#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/render/internal/SdlPainter.h"

namespace engine {

class Canvas;
class RenderTarget;
class SceneObject;

// Draws the scene into the display: every live root canvas, its objects in tree order, each
// object's live graphics in component order (an Outline's copies first). A window is drawn
// at the end of every frame; an off-screen picture only when it is asked for.
class SceneRenderer final : public FrameSystem {
public:
    // Made and added to the frame loop on first use.
    static SceneRenderer& Instance();

    void Draw(RenderTarget& target);
    void KeepDrawings(bool keep) { painter_.KeepDrawings(keep); }
    // Fits the canvases to the screen, so that each frame lays out for the screen it has.
    void BeforeFrame() override;
    void Render() override;

private:
    SceneRenderer() = default;
    void DrawObject(SceneObject& object);

    SdlPainter painter_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
