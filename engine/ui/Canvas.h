#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct UiFields;

// Makes a root object the surface that UI is laid out on and drawn from. Its LayoutRect
// (added when missing) is kept as large as the screen in layout units, with its pivot at the
// screen centre: canvas point (0, 0) is the middle of the screen, +y up, and the reference
// area of 720 x 1280 is always visible (see CanvasMapping). World positions of objects under
// a canvas are canvas points.
//
// Root canvases of the active scene, then of the kept scene, are drawn in that order, or by
// ascending sortingOrder where it differs; a later canvas is drawn on top and gets presses
// first.
class Canvas final : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Sizes the rectangle to the screen as it is now.
    void FitToScreen();

    void OnCreated() override;
    void OnEnable() override { FitToScreen(); }

    // The live root canvases in drawing order, fitted to the screen; `into` is refilled.
    static void CollectLive(std::vector<Canvas*>& into);

private:
    friend struct UiFields;
    int sortingOrder_ = 0;
};

}  // namespace engine
