#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent. Every scene object has one.
// Units are layout units. For an object with a LayoutRect, the x and y of the local position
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
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    // World placement: the composition of every parent's placement with this one.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 LossyScale() const;

    // Takes the local values of another transform (a copy keeps its original's placement).
    void CopyLocalFrom(const Transform& other);

    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

private:
    glm::mat4 LocalMatrix() const;

    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
