/*
 * Describes each physics component's fields to the ComponentRegistry as pairs of functions, one
 * that copies a field between components and one that reads it from template JSON. Both end in the
 * component's own setter. AccessorField builds the plain pair; LimitedField starts from that pair
 * and swaps in a reader that clamps numbers and reports the change. RegisterCollider adds the
 * fields shared by the colliders and returns the type, so that each shape can chain its own.
 */
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/ComponentType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// A value behind its accessors, so that copies and templates go through the setter.
template <class T, class V>
FieldInfo AccessorField(std::string name, V (T::*get)() const, void (T::*set)(V)) {
    // The casts are unchecked: the component must be a T or derive from it. For the shared
    // collider fields T is Collider, not the registered shape.
    return {std::move(name),
            [get, set](Component& to, const Component& from, const CloneMap&) {
                (static_cast<T&>(to).*set)((static_cast<const T&>(from).*get)());
            },
            [set](Component& to, const nlohmann::json& value, TemplateContext& context) {
                // A value that cannot be read returns before the setter, so the component keeps
                // what it had.
                V read{};
                if (!ReadValue(read, value))
                    return context.Fail("unexpected value " + value.dump());
                (static_cast<T&>(to).*set)(read);
            }};
}

// Default stream formatting keeps six significant digits: 100000 prints as 100000, 1e6 as 1e+06.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Only the sign of least counts. A negative one selects the fixed range of BoundedOffset and
// ignores most, so callers pass either 0 and a limit or the full range of plus and minus
// kLargestExtent.
float Bounded(float value, float least, float most) {
    return least < 0 ? physics_limits::BoundedOffset(value) : physics_limits::Bounded(value, most);
}

// A float or Vec3 field behind its accessors that reaches Box2D: a number beyond what it takes
// (only x and y count for a Vec3) is brought within [least, most] with one line naming the
// field, rather than failing the template or aborting the game in Box2D.
template <class T, class V>
FieldInfo LimitedField(std::string name, V (T::*get)() const, void (T::*set)(V), float least,
                       float most) {
    // The name is copied, not moved, because the reader below captures it too. The copy function
    // stays as AccessorField made it, so copying between components neither clamps nor reports
    // here.
    FieldInfo field = AccessorField(name, get, set);
    field.read = [name, set, least, most](Component& to, const nlohmann::json& value,
                                          TemplateContext& context) {
        V read{};
        if (!ReadValue(read, value)) return context.Fail("unexpected value " + value.dump());
        // Starting from the value read lets a Vec3's z pass through unchanged, so z alone never
        // causes a report.
        V bounded = read;
        std::string shown;
        if constexpr (std::is_same_v<V, float>) {
            bounded = Bounded(read, least, most);
            shown = Number(bounded);
        } else {
            // A center of 200000, 5, 7 becomes 100000, 5, 7 and is reported; a size of -3, 5, 7
            // becomes 0, 5, 7.
            for (int i = 0; i < 2; ++i) bounded[i] = Bounded(read[i], least, most);
            shown =
                "[" + Number(bounded.x) + ", " + Number(bounded.y) + ", " + Number(bounded.z) + "]";
        }
        if (bounded != read)
            context.Report(name + " " + value.dump() + " is outside " + Number(least) + " to " +
                           Number(most) + "; using " + shown);
        (static_cast<T&>(to).*set)(bounded);
    };
    return field;
}

constexpr float kLargestExtent = physics_limits::kLargestExtent;

// T must derive from Collider, whose accessors are used here. Friction and bounciness are passed
// on as read, without limits.
template <class T>
ComponentType& RegisterCollider(std::string name) {
    return ComponentRegistry::Register<T>(std::move(name))
        .Custom(AccessorField("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger))
        .Custom(AccessorField("friction", &Collider::Friction, &Collider::SetFriction))
        .Custom(AccessorField("bounciness", &Collider::Bounciness, &Collider::SetBounciness))
        .Custom(LimitedField("density", &Collider::Density, &Collider::SetDensity, 0,
                             physics_limits::kLargestDensity))
        .Custom(LimitedField("center", &Collider::Center, &Collider::SetCenter, -kLargestExtent,
                             kLargestExtent));
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::RegisterOnce([] {
        ComponentRegistry::Register<PhysicsBody>("PhysicsBody")
            .Custom(
                AccessorField("useGravity", &PhysicsBody::UseGravity, &PhysicsBody::SetUseGravity))
            .Custom(AccessorField("isKinematic", &PhysicsBody::IsKinematic,
                                  &PhysicsBody::SetIsKinematic))
            .Custom(AccessorField("freezeRotation", &PhysicsBody::FreezeRotation,
                                  &PhysicsBody::SetFreezeRotation))
            .Custom(LimitedField("mass", &PhysicsBody::Mass, &PhysicsBody::SetMass, 0,
                                 physics_limits::kLargestMass))
            .Custom(AccessorField("drag", &PhysicsBody::Drag, &PhysicsBody::SetDrag))
            .Custom(AccessorField("angularDrag", &PhysicsBody::AngularDrag,
                                  &PhysicsBody::SetAngularDrag));
        // A plain member with no setter: writing it does not by itself change the world's gravity,
        // which OnCreated passes on.
        ComponentRegistry::Register<PhysicsSettings>("PhysicsSettings")
            .Field("gravity", &PhysicsSettings::gravity);
        RegisterCollider<SphereCollider>("SphereCollider")
            .Custom(LimitedField("radius", &SphereCollider::Radius, &SphereCollider::SetRadius, 0,
                                 kLargestExtent));
        RegisterCollider<BoxCollider>("BoxCollider")
            .Custom(
                LimitedField("size", &BoxCollider::Size, &BoxCollider::SetSize, 0, kLargestExtent));
    });
}

}  // namespace engine
