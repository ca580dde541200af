/*
 * Gives the renderer the live graphics of the scene's canvases, back to front. The constructor
 * makes this object the draw source in use and the destructor clears it. Fill walks each canvas
 * from its owner and passes the objects to AddObject, which appends their graphics to the draw
 * list.
 */
#include "engine/ui/internal/CanvasDrawing.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/internal/DrawOrder.h"

namespace engine {
namespace {

const Outline* LiveOutline(const SceneObject& object) {
    const auto* outline = object.GetComponent<Outline>();
    return outline && outline->IsActiveAndEnabled() ? outline : nullptr;
}

}  // namespace

CanvasDrawing::CanvasDrawing() {
    DrawSource::Use(this);
}

CanvasDrawing::~CanvasDrawing() {
    DrawSource::Use(nullptr);
}

void CanvasDrawing::BeforeFrame() {
    Canvas::CollectLive(canvases_);
}

void CanvasDrawing::Fill(DrawList& list) {
    Canvas::CollectLive(canvases_);
    auto add = [&list](SceneObject& object) { AddObject(list, object); };
    for (Canvas* canvas : canvases_) VisitInDrawOrder(canvas->Owner(), add);
}

void CanvasDrawing::AddObject(DrawList& list, const SceneObject& object) {
    // Only this object is left out without a layout; the walk still goes on to its children.
    if (!object.Layout()) return;
    const Outline* outline = LiveOutline(object);
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // Copies go in per graphic: with two offsets and graphics A and B the list is A's two
        // copies, A, B's two copies, B. So B's copies come after A.
        if (outline)
            for (Vec2 offset : outline->Offsets())
                list.Add(object.GetTransform(), *graphic, {offset, outline->EffectColor()});
        list.Add(object.GetTransform(), *graphic, {});
    }
}

}  // namespace engine
