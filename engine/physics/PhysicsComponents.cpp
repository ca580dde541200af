#include <string>

#include "engine/core/ComponentType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// A value behind its accessors, so that copies and templates go through the setter.
template <class T, class V>
FieldInfo AccessorField(std::string name, V (T::*get)() const, void (T::*set)(V)) {
    return {std::move(name),
            [get, set](Component& to, const Component& from, const CloneMap&) {
                (static_cast<T&>(to).*set)((static_cast<const T&>(from).*get)());
            },
            [set](Component& to, const nlohmann::json& value, TemplateContext& context) {
                V read{};
                if (!ReadValue(read, value))
                    return context.Fail("unexpected value " + value.dump());
                (static_cast<T&>(to).*set)(read);
            }};
}

template <class T>
ComponentType& RegisterCollider(std::string name) {
    return ComponentRegistry::Register<T>(std::move(name))
        .Custom(AccessorField("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger))
        .Custom(AccessorField("friction", &Collider::Friction, &Collider::SetFriction))
        .Custom(AccessorField("bounciness", &Collider::Bounciness, &Collider::SetBounciness))
        .Custom(AccessorField("density", &Collider::Density, &Collider::SetDensity))
        .Custom(AccessorField("center", &Collider::Center, &Collider::SetCenter));
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<PhysicsBody>("PhysicsBody")
        .Custom(AccessorField("useGravity", &PhysicsBody::UseGravity, &PhysicsBody::SetUseGravity))
        .Custom(
            AccessorField("isKinematic", &PhysicsBody::IsKinematic, &PhysicsBody::SetIsKinematic))
        .Custom(AccessorField("freezeRotation", &PhysicsBody::FreezeRotation,
                              &PhysicsBody::SetFreezeRotation))
        .Custom(AccessorField("mass", &PhysicsBody::Mass, &PhysicsBody::SetMass))
        .Custom(AccessorField("drag", &PhysicsBody::Drag, &PhysicsBody::SetDrag))
        .Custom(
            AccessorField("angularDrag", &PhysicsBody::AngularDrag, &PhysicsBody::SetAngularDrag));
    ComponentRegistry::Register<PhysicsSettings>("PhysicsSettings")
        .Field("gravity", &PhysicsSettings::gravity);
    RegisterCollider<SphereCollider>("SphereCollider")
        .Custom(AccessorField("radius", &SphereCollider::Radius, &SphereCollider::SetRadius));
    RegisterCollider<BoxCollider>("BoxCollider")
        .Custom(AccessorField("size", &BoxCollider::Size, &BoxCollider::SetSize));
}

}  // namespace engine
