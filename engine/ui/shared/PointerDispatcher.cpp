/*
 * Finds the object under a pointer and sends it down, up and click reports. ReceiverAt walks the
 * live canvases in drawing order, keeps the last object that is hit and climbs from it to a live
 * handler. Press remembers that receiver under the pointer's id; Release looks it up by the id, so
 * a release without a remembered press does nothing.
 */
#include "engine/ui/shared/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/LayoutRect.h"
#include "engine/render/CanvasMapping.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/internal/DrawOrder.h"

namespace engine {
namespace {

bool TakesPresses(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        // A disabled component neither takes presses nor stops a later one on the same object from
        // taking them.
        if (!component->IsActiveAndEnabled()) continue;
        if (dynamic_cast<const PointerArea*>(component.get())) return true;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->RaycastTarget()) return true;
    }
    return false;
}

// Tested in the object's own space, so that scale and turn are taken into account.
bool Contains(const SceneObject& object, Vec2 canvasPoint) {
    // The caller has checked that there is a layout. Edges count as inside: x = -50 with width 100
    // takes local x from -50 to 50, both included.
    const Rect rect = object.Layout()->LocalRect();
    const glm::vec4 local = object.GetTransform().WorldToLocal() * glm::vec4(canvasPoint, 0, 1);
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y &&
           local.y <= rect.y + rect.height;
}

bool HasLiveHandler(const SceneObject& object) {
    const auto* handler = object.GetComponent<PointerHandler>();
    return handler && handler->IsActiveAndEnabled();
}

// The climb starts at the hit object itself and passes over disabled handlers. With no live
// handler up to the root, the hit object receives the reports.
SceneObject& ReceiverOf(SceneObject& hit) {
    for (SceneObject* object = &hit; object; object = object->Parent())
        if (HasLiveHandler(*object)) return *object;
    return hit;
}

template <class Report>
void SendToComponents(SceneObject& object, Report report) {
    // By index: a report may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsActiveAndEnabled()) report(component);
    }
}

}  // namespace

SceneObject* PointerDispatcher::ReceiverAt(Vec2 screenPixel) {
    const Vec2 point = CanvasMapping::Current().ScreenToCanvas(screenPixel);
    // Later objects are drawn over earlier ones, so each hit replaces the one before and the last
    // one standing is on top.
    SceneObject* topMost = nullptr;
    auto consider = [&](SceneObject& object) {
        // Where it is first: most objects are elsewhere, and their components cost more to ask.
        if (object.Layout() && Contains(object, point) && TakesPresses(object)) topMost = &object;
    };
    Canvas::CollectLive(canvases_);
    for (Canvas* canvas : canvases_) VisitInDrawOrder(canvas->Owner(), consider);
    return topMost ? &ReceiverOf(*topMost) : nullptr;
}

void PointerDispatcher::Press(int pointerId, Vec2 screenPixel) {
    SceneObject* receiver = ReceiverAt(screenPixel);
    if (!receiver) return;
    // Remembered before the reports go out, so the press is already on record while the
    // components' code runs.
    pressed_.push_back({pointerId, receiver});
    const PointerEvent event{pointerId, screenPixel,
                             CanvasMapping::Current().ScreenToCanvas(screenPixel)};
    SendToComponents(*receiver, [&](Component& component) { component.OnPointerDown(event); });
}

void PointerDispatcher::Release(int pointerId, Vec2 screenPixel) {
    auto press = std::find_if(pressed_.begin(), pressed_.end(),
                              [&](const HeldPress& p) { return p.pointerId == pointerId; });
    if (press == pressed_.end()) return;
    // Copied out because the erase ends the entry. Erasing before the reports also means that no
    // iterator into the list is held while components run, and that this press cannot be released
    // twice.
    const Ref<SceneObject> receiver = press->receiver;
    pressed_.erase(press);
    if (!receiver || !receiver->ActiveInHierarchy()) return;
    const PointerEvent event{pointerId, screenPixel,
                             CanvasMapping::Current().ScreenToCanvas(screenPixel)};
    // Decided before OnPointerUp, since a component may move or hide the object in answer to it;
    // the click depends on what was under the pointer at the release.
    const bool over = ReceiverAt(screenPixel) == receiver.Get();
    SendToComponents(*receiver, [&](Component& component) { component.OnPointerUp(event); });
    // The release may have taken the object away.
    if (over && receiver && receiver->ActiveInHierarchy())
        SendToComponents(*receiver, [&](Component& component) { component.OnPointerClick(event); });
}

}  // namespace engine
