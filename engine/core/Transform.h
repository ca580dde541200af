#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent. Every scene object has one.
// Units are layout units. The world placement is kept once worked out, until something it is
// made of changes. For an object with a LayoutRect, the x and y of the local position
// are derived from the rectangle's anchors and anchored position, so that a parent that is
// resized keeps its children where their anchors put them.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    // World placement: the composition of every parent's placement with this one.
    Vec3 Position() const { return Known().position; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return Known().rotation; }
    void SetRotation(Quat rotation);
    // Both at once, as a body written back every step sets them: the parent and the layout
    // rectangle are looked at once each.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    Vec3 LossyScale() const;
    // Whether the world turn is the object's own local turn whatever its parents turn to: the
    // number on a rolling chip stays readable. Position and scale still follow the parents.
    bool StaysUpright() const { return staysUpright_; }
    void SetStaysUpright(bool upright);
    // Moves on whenever the world placement changes after it was read: while it reads the
    // same, so does the placement.
    std::uint64_t WorldVersion() const { return worldVersion_; }
    // The same for every transform at once: while it reads the same, no placement that was
    // read has changed.
    static std::uint64_t WorldVersionOfAll() { return worldVersionOfAll_; }

    // Takes the local values of another transform (a copy keeps its original's placement).
    void CopyLocalFrom(const Transform& other);

    glm::mat4 LocalToWorld() const { return KnownMatrix(); }
    glm::mat4 WorldToLocal() const { return KnownInverse(); }

private:
    friend class SceneObject;
    friend class LayoutRect;

    // The world placement, worked out when first asked for after a change.
    struct World {
        Vec3 position;
        Quat rotation;
        // The matrix, worked out when first asked for: a body written back every step has its
        // position read each time, its matrix only when it is drawn or a child is placed.
        glm::mat4 matrix;
        bool matrixKnown = false;
        // The inverse of the matrix, worked out when first asked for: children placed in world
        // space (bodies written back every step) ask for it again and again.
        glm::mat4 inverse;
        bool inverseKnown = false;
    };
    const World& Known() const { return worldKnown_ ? world_ : WorkOutWorld(LocalPosition()); }
    const World& WorkOutWorld(Vec3 localPosition) const;
    const glm::mat4& KnownMatrix() const;
    const glm::mat4& KnownInverse() const;
    // Where the layout rectangle measures the anchored position from (the origin without one).
    Vec2 AnchorReference() const;
    Vec3 LocalPositionFrom(Vec2 anchorReference) const;
    void SetLocalPosition(Vec3 position, Vec2 anchorReference);
    // The local values that place the object at a world position and turn under `parent`.
    static Vec3 LocalPositionFor(const Transform* parent, Vec3 position);
    Quat LocalTurnFor(const Transform* parent, Quat rotation) const;
    // Something this placement is made of changed (a local value, the parent, the layout
    // rectangle): the world placement of this object and of everything under it is unknown.
    void PlacementChanged();
    // The local turn as the parent's placement applies it.
    Quat TurnUnderParent(const Transform* parent) const;
    glm::mat4 LocalMatrix(Vec3 localPosition, Quat turn) const;

    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable World world_;
    // Unknown here means unknown for every object under this one too.
    mutable bool worldKnown_ = false;
    bool staysUpright_ = false;
    std::uint64_t worldVersion_ = 0;
    static inline std::uint64_t worldVersionOfAll_ = 0;
};

}  // namespace engine
