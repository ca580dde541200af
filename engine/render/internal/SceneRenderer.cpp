#include "engine/render/internal/SceneRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/internal/DisplayState.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/shared/DrawOrder.h"

namespace engine {
namespace {

const Outline* LiveOutline(const SceneObject& object) {
    const auto* outline = object.GetComponent<Outline>();
    return outline && outline->IsActiveAndEnabled() ? outline : nullptr;
}

}  // namespace

SceneRenderer& SceneRenderer::Instance() {
    static SceneRenderer* renderer = [] {
        auto* made = new SceneRenderer;  // lives as long as the process, like the frame loop
        FrameLoop::AddSystem(*made);
        return made;
    }();
    return *renderer;
}

void SceneRenderer::BeforeFrame() {
    Canvas::CollectLive(canvases_);
}

void SceneRenderer::Render() {
    RenderTarget* target = CurrentRenderTarget();
    if (target && !target->IsOffscreen()) Draw(*target);
}

void SceneRenderer::Draw(RenderTarget& target) {
    painter_.BeginFrame(target, DisplayClearColor());
    Canvas::CollectLive(canvases_);
    auto draw = [this](SceneObject& object) { DrawObject(object); };
    for (Canvas* canvas : canvases_) VisitInDrawOrder(canvas->Owner(), draw);
    painter_.EndFrame();
    target.Present();
}

void SceneRenderer::DrawObject(SceneObject& object) {
    if (!object.Layout()) return;
    const Outline* outline = LiveOutline(object);
    bool placed = false;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (!placed) painter_.Place(object.GetTransform());
        placed = true;
        if (outline)
            for (Vec2 offset : outline->Offsets())
                graphic->Draw(painter_, {offset, outline->EffectColor()});
        graphic->Draw(painter_, {});
    }
}

}  // namespace engine
