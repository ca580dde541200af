/*
 * Sizes root canvases to the screen and gathers them in drawing order. CollectLive takes the
 * active scene's roots, then the kept scene's, sorts them and fits each one again, so a new screen
 * size is picked up by the next call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CanvasMapping.h"

namespace engine {
namespace {

void CollectRoots(const Scene& scene, std::vector<Canvas*>& into) {
    if (!scene.IsLive()) return;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        // Only the root itself is asked, so a Canvas deeper in the tree is not collected.
        Canvas* canvas = scene.Root(i)->GetComponent<Canvas>();
        if (canvas && canvas->IsActiveAndEnabled()) into.push_back(canvas);
    }
}

// Insertion sort: stable, and no allocation for the few canvases there are.
void SortByOrder(std::vector<Canvas*>& canvases) {
    // The strict comparison leaves canvases of equal order as they were collected.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i;
             j > 0 && canvases[j - 1]->SortingOrder() > canvases[j]->SortingOrder(); --j)
            std::swap(canvases[j - 1], canvases[j]);
}

}  // namespace

void Canvas::OnCreated() {
    if (!Owner().Layout()) Owner().AddComponent<LayoutRect>();
}

void Canvas::FitToScreen() {
    LayoutRect* layout = Owner().Layout();
    if (!layout) return;
    const Vec2 middle{0.5f, 0.5f};
    layout->SetAnchorMin(middle);
    layout->SetAnchorMax(middle);
    layout->SetPivot(middle);
    layout->SetAnchoredPosition({0, 0});
    layout->SetSizeDelta(CanvasMapping::Current().CanvasSize());
}

void Canvas::CollectLive(std::vector<Canvas*>& into) {
    into.clear();
    CollectRoots(SceneManager::Active(), into);
    CollectRoots(SceneManager::Kept(), into);
    SortByOrder(into);
    for (Canvas* canvas : into) canvas->FitToScreen();
}

}  // namespace engine
