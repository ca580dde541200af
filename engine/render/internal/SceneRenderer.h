#pragma once

#include <vector>

#include "engine/core/EnginePart.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/DrawList.h"
#include "engine/render/internal/SdlPainter.h"

namespace engine {

class DrawSource;
class RenderTarget;

// Draws the draw source's list into the display. A window is drawn at the end of every frame;
// an off-screen picture only when it is asked for.
class SceneRenderer final : public FrameSystem, public RunningPart<SceneRenderer> {
public:
    static constexpr const char* PartName = "the scene renderer";
    static SceneRenderer& Instance() { return Current(); }

    void Draw(RenderTarget& target);
    // Draws into a target that is not the display's, with a painter of its own that keeps no
    // drawings, so that the display's kept ones stay.
    void DrawApart(RenderTarget& target);
    void Use(DrawSource* source) { source_ = source; }
    void KeepDrawings(bool keep) { painter_.KeepDrawings(keep); }
    // While a display is open, the draw source fits to the screen, so that each frame lays out
    // for the screen it has.
    void BeforeFrame() override;
    void Render() override;

private:
    friend class Engine;
    SceneRenderer() = default;
    void DrawWith(SdlPainter& painter, RenderTarget& target);
    DrawSource* source_ = nullptr;
    SdlPainter painter_;
    DrawList list_;
};

}  // namespace engine
