/*
 * Works out rectangle sizes and anchor points from the parent's rectangle, and keeps each size
 * until a shared version counter or the scene version moves on.
 */
#include "engine/core/LayoutRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/internal/SameBits.h"
#include "engine/core/shared/SceneVersion.h"

namespace engine {

void LayoutRect::Change(Vec2& value, Vec2 to) {
    if (SameBits(value, to)) return;
    value = to;
    if (SceneObject* owner = OwnerIfAdded()) owner->GetTransform().PlacementChanged();
}

void LayoutRect::ChangeSize(Vec2& value, Vec2 to) {
    if (SameBits(value, to)) return;
    // Shared by all rectangles, so one change makes every kept size stale, including those of
    // children further down.
    ++sizesVersion_;
    Change(value, to);
}

const LayoutRect* LayoutRect::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->Layout() : nullptr;
}

Vec2 LayoutRect::Size() const {
    if (sizeAtSizes_ == sizesVersion_ && sizeAtScene_ == SceneVersion::Now()) return size_;
    const LayoutRect* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2(0, 0);
    // With anchors 0 and 1, a parent width of 200 and a delta of -20, the width is 1 * 200 - 20 =
    // 180.
    size_ = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    sizeAtSizes_ = sizesVersion_;
    sizeAtScene_ = SceneVersion::Now();
    return size_;
}

Rect LayoutRect::LocalRect() const {
    Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 LayoutRect::AnchorReference() const {
    const LayoutRect* parent = ParentRect();
    if (!parent) return {0, 0};
    Rect area = parent->LocalRect();
    // The pivot picks the point between the anchors: 0 to 1 with pivot 0.25 gives 0.25, and in a
    // parent 200 wide with pivot 0.5, x is -100 + 50 = -50.
    Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return {area.x + anchor.x * area.width, area.y + anchor.y * area.height};
}

}  // namespace engine
