#pragma once

#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/render/DrawList.h"
#include "engine/render/internal/SdlPainter.h"

namespace engine {

class RenderTarget;

// Draws the draw source's list into the display. A window is drawn at the end of every frame;
// an off-screen picture only when it is asked for.
class SceneRenderer final : public FrameSystem {
public:
    // Made and added to the frame loop on first use.
    static SceneRenderer& Instance();

    void Draw(RenderTarget& target);
    void KeepDrawings(bool keep) { painter_.KeepDrawings(keep); }
    // The draw source fits to the screen, so that each frame lays out for the screen it has.
    void BeforeFrame() override;
    void Render() override;

private:
    SceneRenderer() = default;
    SdlPainter painter_;
    DrawList list_;
};

}  // namespace engine
