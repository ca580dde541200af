#pragma once

#include <vector>

#include "engine/core/EnginePart.h"
#include "engine/render/DrawSource.h"

namespace engine {

class Canvas;
class SceneObject;

// Hands the renderer the scene's UI: every live root canvas, its objects in tree order, each
// object's live graphics in component order (an Outline's copies first). The renderer draws
// from it while it lives.
class CanvasDrawing final : public DrawSource, public EnginePart {
public:
    // Fits the canvases to the screen.
    void BeforeFrame() override;
    void Fill(DrawList& list) override;

private:
    friend class Engine;
    CanvasDrawing();
    ~CanvasDrawing() override;
    static void AddObject(DrawList& list, const SceneObject& object);

    std::vector<Canvas*> canvases_;
};

}  // namespace engine
