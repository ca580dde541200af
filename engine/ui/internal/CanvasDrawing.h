#pragma once

#include <vector>

#include "engine/render/DrawSource.h"

namespace engine {

class Canvas;
class SceneObject;

// Hands the renderer the scene's UI: every live root canvas, its objects in tree order, each
// object's live graphics in component order (an Outline's copies first).
class CanvasDrawing final : public DrawSource {
public:
    // Makes the renderer draw from the canvases; once is enough, more is harmless.
    static void Install();

    // Fits the canvases to the screen.
    void BeforeFrame() override;
    void Fill(DrawList& list) override;

private:
    CanvasDrawing() = default;
    static void AddObject(DrawList& list, const SceneObject& object);

    std::vector<Canvas*> canvases_;
};

}  // namespace engine
