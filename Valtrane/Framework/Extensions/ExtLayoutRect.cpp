/*
 * Writes one property of the rectangle or its transform per call and returns the same reference,
 * so calls can be chained. The single-axis size setters go through Size, and the header's presets
 * through Anchor.
 */
#include "Valtrane/Framework/Extensions/ExtLayoutRect.h"

#include "engine/core/Transform.h"

engine::LayoutRect& ExtLayoutRect::AnchoredPosition(engine::LayoutRect& rect,
                                                    engine::Vec2 vector2) {
    rect.SetAnchoredPosition(vector2);
    return rect;
}

// Size overwrites both parts, so the height is read back first: SizeX(50) on (100, 40) gives (50,
// 40).
engine::LayoutRect& ExtLayoutRect::SizeX(engine::LayoutRect& rect, float x) {
    return Size(rect, x, rect.SizeDelta().y);
}

engine::LayoutRect& ExtLayoutRect::SizeY(engine::LayoutRect& rect, float y) {
    return Size(rect, rect.SizeDelta().x, y);
}

engine::LayoutRect& ExtLayoutRect::Size(engine::LayoutRect& rect, float right, float bottom) {
    rect.SetSizeDelta({right, bottom});
    return rect;
}

engine::LayoutRect& ExtLayoutRect::Pivot(engine::LayoutRect& rect, float x, float y) {
    rect.SetPivot({x, y});
    return rect;
}

engine::LayoutRect& ExtLayoutRect::Rotation(engine::LayoutRect& rect, float x, float y, float z,
                                            float w) {
    // No rotation arrives here as (0, 0, 0, 1) and becomes Quat(1, 0, 0, 0).
    rect.GetTransform().SetRotation(engine::Quat(w, x, y, z));  // glm takes w first
    return rect;
}

engine::LayoutRect& ExtLayoutRect::Anchor(engine::LayoutRect& rect, engine::Vec2 point) {
    rect.SetAnchorMax(point);
    rect.SetAnchorMin(point);
    return rect;
}
