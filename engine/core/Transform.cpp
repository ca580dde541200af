#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
    if (const LayoutRect* rect = owner_.Layout()) {
        Vec2 xy = rect->AnchorReference() + rect->AnchoredPosition();
        return {xy.x, xy.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    if (LayoutRect* rect = owner_.Layout())
        rect->SetAnchoredPosition(Vec2(position) - rect->AnchorReference());
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1), LocalPosition());
    matrix *= glm::mat4_cast(localRotation_);
    return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    Vec3 local = LocalPosition();
    return parent ? Vec3(parent->LocalToWorld() * glm::vec4(local, 1)) : local;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * glm::vec4(position, 1)) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

}  // namespace engine
