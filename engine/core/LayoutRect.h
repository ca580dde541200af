#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in the parent's layout rectangle, as UI layouts describe it.
// Anchors and pivot are fractions (0..1, (0,0) at the bottom left); anchored position and
// size delta are layout units. The rectangle's size is the distance between its anchors in the
// parent plus the size delta; its pivot sits at the anchored position from the anchor point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size
};

class LayoutRect : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor) { ChangeSize(anchorMin_, anchor); }
    void SetAnchorMax(Vec2 anchor) { ChangeSize(anchorMax_, anchor); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { ChangeSize(sizeDelta_, size); }

    // The rectangle's size in layout units.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The rectangle in its own local space (the pivot is the origin).
    Rect LocalRect() const;
    // The point in the parent's local space from which the anchored position is measured.
    Vec2 AnchorReference() const;

private:
    const LayoutRect* ParentRect() const;
    // Every value moves the object, and with its size its children.
    void Change(Vec2& value, Vec2 to);
    void ChangeSize(Vec2& value, Vec2 to);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    // The size as last worked out, with the versions it was worked out at: every placement of
    // a child asks for its parents' sizes, which change far less often than placements.
    mutable Vec2 size_{0, 0};
    mutable std::uint64_t sizeAtScene_ = 0;
    mutable std::uint64_t sizeAtSizes_ = 0;
    // Moves on whenever the anchors or size delta of any rectangle change; the scene's version
    // covers a change of parent or of layout.
    static inline std::uint64_t sizesVersion_ = 1;
};

}  // namespace engine
