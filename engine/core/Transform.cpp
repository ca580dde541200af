/*
 * Stores an object's local placement and works out its world placement on demand. Setters change
 * local values and call PlacementChanged, which marks the cached world values of the whole subtree
 * as unknown. WorkOutWorld fills in position and rotation again, while the matrix and its inverse
 * wait until they are asked for. An object's world is known only while its parent's is, and both
 * the caching and the early stop in PlacementChanged depend on that. With a LayoutRect, x and y
 * come from its anchors and only z from the stored position.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/internal/SameBits.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
    return LocalPositionFrom(AnchorReference());
}

Vec2 Transform::AnchorReference() const {
    const LayoutRect* rect = owner_.Layout();
    return rect ? rect->AnchorReference() : Vec2(0, 0);
}

// A reference of (100, 50) and an anchored position of (10, -5) give x 110 and y 45. The reference
// is a parameter so that a caller can fetch it once and use it several times.
Vec3 Transform::LocalPositionFrom(Vec2 anchorReference) const {
    if (const LayoutRect* rect = owner_.Layout()) {
        Vec2 xy = anchorReference + rect->AnchoredPosition();
        return {xy.x, xy.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vec3 position) {
    SetLocalPosition(position, AnchorReference());
}

void Transform::SetLocalPosition(Vec3 position, Vec2 anchorReference) {
    LayoutRect* rect = owner_.Layout();
    // With a rectangle the stored x and y do not decide the position, so an equal value is no
    // reason to stop.
    if (!rect && SameBits(position, localPosition_)) return;
    localPosition_ = position;
    // The inverse of LocalPositionFrom: (110, 45) less the reference (100, 50) stores (10, -5).
    if (rect) rect->SetAnchoredPosition(Vec2(position) - anchorReference);
    PlacementChanged();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Stopping here spares the subtree from having its cached placements worked out again.
    if (SameBits(rotation, localRotation_)) return;
    localRotation_ = rotation;
    PlacementChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    PlacementChanged();
}

void Transform::SetStaysUpright(bool upright) {
    if (upright == staysUpright_) return;
    staysUpright_ = upright;
    PlacementChanged();
}

// Leaves out staysUpright_ and the anchored position of a LayoutRect.
void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    PlacementChanged();
}

void Transform::PlacementChanged() {
    // If this world is unknown, those of all descendants are too, so the walk can end. Several
    // changes between two reads therefore raise the version once.
    if (!worldKnown_) return;
    worldKnown_ = false;
    ++worldVersion_;
    ++worldVersionOfAll_;
    for (std::size_t i = 0; i < owner_.ChildCount(); ++i)
        owner_.Child(i)->GetTransform().PlacementChanged();
}

const Transform::World& Transform::WorkOutWorld(Vec3 local) const {
    if (const Transform* parent = Parent()) {
        // The w of 1 makes the parent's translation count as well as its turn and scale.
        world_.position = Vec3(parent->KnownMatrix() * glm::vec4(local, 1));
        world_.rotation =
            staysUpright_ ? localRotation_ : parent->Known().rotation * localRotation_;
    } else {
        world_.position = local;
        world_.rotation = localRotation_;
    }
    // Both belong to the previous placement and must not be reused.
    world_.matrixKnown = false;
    world_.inverseKnown = false;
    worldKnown_ = true;
    return world_;
}

const glm::mat4& Transform::KnownMatrix() const {
    const World& world = Known();
    if (world.matrixKnown) return world.matrix;
    // The parent's placement is known while this one is, and reads as it did then.
    const Transform* parent = Parent();
    // The turn is expressed relative to the parent, since the parent's matrix is multiplied in
    // next.
    const glm::mat4 local = LocalMatrix(LocalPosition(), TurnUnderParent(parent));
    world_.matrix = parent ? parent->KnownMatrix() * local : local;
    world_.matrixKnown = true;
    return world_.matrix;
}

// For an upright object with no turn of its own under a parent turned 90 degrees, this gives -90,
// and the parent's matrix brings it back to 0.
Quat Transform::TurnUnderParent(const Transform* parent) const {
    // Undoing the parent's turn before applying it leaves the object's own.
    return staysUpright_ && parent ? glm::inverse(parent->Known().rotation) * localRotation_
                                   : localRotation_;
}

glm::mat4 Transform::LocalMatrix(Vec3 localPosition, Quat rotation) const {
    // Translation, turn and scale written out: the product of the three matrices, without
    // multiplying by their zeros and ones.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Each column of the turn is scaled by its own axis, so scale applies first, then the turn,
    // then the translation.
    return {glm::vec4(turn[0] * localScale_.x, 0), glm::vec4(turn[1] * localScale_.y, 0),
            glm::vec4(turn[2] * localScale_.z, 0), glm::vec4(localPosition, 1)};
}

const glm::mat4& Transform::KnownInverse() const {
    // Must come before the test below: it may work out the world anew, which clears inverseKnown.
    const glm::mat4& matrix = KnownMatrix();
    if (!world_.inverseKnown) {
        world_.inverse = glm::inverse(matrix);
        world_.inverseKnown = true;
    }
    return world_.inverse;
}

// For a parent at x 10 with scale 2 and no turn, world x 14 becomes local x 2. Without a parent,
// world and local are the same.
Vec3 Transform::LocalPositionFor(const Transform* parent, Vec3 position) {
    return parent ? Vec3(parent->KnownInverse() * glm::vec4(position, 1)) : position;
}

// Mirrors WorkOutWorld: an upright object's local rotation already is its world rotation.
Quat Transform::LocalTurnFor(const Transform* parent, Quat rotation) const {
    return parent && !staysUpright_ ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(LocalPositionFor(Parent(), position));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    const Transform* parent = Parent();
    // Fetched once and used for both the write and the read back.
    const Vec2 anchorReference = AnchorReference();
    SetLocalPosition(LocalPositionFor(parent, position), anchorReference);
    SetLocalRotation(LocalTurnFor(parent, rotation));
    // Worked out at once, from the anchors just used: the mover reads it back at once.
    if (!worldKnown_) WorkOutWorld(LocalPositionFrom(anchorReference));
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(LocalTurnFor(Parent(), rotation));
}

// Multiplies scales axis by axis up to the root and ignores turns: 2 under 3 reads 6.
Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

}  // namespace engine
