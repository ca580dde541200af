#pragma once

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"

// Setters of a UI element's layout rectangle that return it for chaining. The anchor presets
// put both anchors on one point of the parent ((0, 0) bottom left), leaving pivot, anchored
// position and size delta as they are; the size delta is then simply the width and height.
class ExtLayoutRect {
public:
    static engine::LayoutRect& AnchoredPosition(engine::LayoutRect& rect, engine::Vec2 vector2);
    // The width (height) part of the size delta; the other part stays.
    static engine::LayoutRect& SizeX(engine::LayoutRect& rect, float x);
    static engine::LayoutRect& SizeY(engine::LayoutRect& rect, float y);
    static engine::LayoutRect& Size(engine::LayoutRect& rect, float right, float bottom);
    // In fractions of the rectangle.
    static engine::LayoutRect& Pivot(engine::LayoutRect& rect, float x, float y);
    // The world rotation, as the quaternion (x, y, z, w).
    static engine::LayoutRect& Rotation(engine::LayoutRect& rect, float x, float y, float z,
                                        float w);

    static engine::LayoutRect& AnchorTopLeft(engine::LayoutRect& rect) {
        return Anchor(rect, {0, 1});
    }
    static engine::LayoutRect& AnchorTopCenter(engine::LayoutRect& rect) {
        return Anchor(rect, {0.5f, 1});
    }
    static engine::LayoutRect& AnchorTopRight(engine::LayoutRect& rect) {
        return Anchor(rect, {1, 1});
    }
    static engine::LayoutRect& AnchorMiddleLeft(engine::LayoutRect& rect) {
        return Anchor(rect, {0, 0.5f});
    }
    static engine::LayoutRect& AnchorMiddleCenter(engine::LayoutRect& rect) {
        return Anchor(rect, {0.5f, 0.5f});
    }
    static engine::LayoutRect& AnchorMiddleRight(engine::LayoutRect& rect) {
        return Anchor(rect, {1, 0.5f});
    }
    static engine::LayoutRect& AnchorBottomLeft(engine::LayoutRect& rect) {
        return Anchor(rect, {0, 0});
    }
    static engine::LayoutRect& AnchorBottomCenter(engine::LayoutRect& rect) {
        return Anchor(rect, {0.5f, 0});
    }
    static engine::LayoutRect& AnchorBottomRight(engine::LayoutRect& rect) {
        return Anchor(rect, {1, 0});
    }

private:
    static engine::LayoutRect& Anchor(engine::LayoutRect& rect, engine::Vec2 point);
};
