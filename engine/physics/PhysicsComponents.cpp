/*
 * Describes the physics components to the registry, so that templates can fill their fields and
 * clones can copy them. Most entries pair a getter with a setter: a clone reads one component and
 * sets the other, a template value is parsed and then set, so a live body or collider is updated
 * by its own setter. LimitedField adds a range to the template path. RegisterCollider gives the
 * fields that colliders share, and each shape then adds its own.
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
    // The casts are unchecked: both components must be a T or derived from it. For the shared
    // collider fields T is Collider itself, whatever the shape.
    return {std::move(name),
            [get, set](Component& to, const Component& from, const CloneMap&) {
                (static_cast<T&>(to).*set)((static_cast<const T&>(from).*get)());
            },
            [set](Component& to, const nlohmann::json& value, TemplateContext& context) {
                V read{};
                // A value of the wrong kind fails before the setter is called, so the component
                // keeps what it had.
                if (!ReadValue(read, value))
                    return context.Fail("unexpected value " + value.dump());
                (static_cast<T&>(to).*set)(read);
            }};
}

// A stream keeps six significant digits and drops trailing zeros, so 1e6 reads 1e+06 and 0.5 stays
// 0.5 in a report.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// kMass reads "0, or 1e-06 to 1e+06", since values between 0 and its smallest are not taken;
// kFriction reads "0 to 100".
std::string RangeText(const physics_limits::Range& range) {
    const std::string upper = " to " + Number(range.most);
    if (range.smallest > 0) return "0, or " + Number(range.smallest) + upper;
    return Number(range.least) + upper;
}

// A float or Vec3 field behind its accessors that reaches Box2D: a number beyond what it takes
// (only x and y count for a Vec3) is brought within its range with one line naming the field,
// rather than failing the template or aborting the game in Box2D.
template <class T, class V>
FieldInfo LimitedField(std::string name, V (T::*get)() const, void (T::*set)(V),
                       physics_limits::Range range) {
    // Only the template reader is replaced below; a copy still takes the source's value as it is,
    // even one that code set beyond the range.
    FieldInfo field = AccessorField(name, get, set);
    field.read = [name, set, range](Component& to, const nlohmann::json& value,
                                    TemplateContext& context) {
        V read{};
        if (!ReadValue(read, value)) return context.Fail("unexpected value " + value.dump());
        // Starts as the value read, so that the z of a Vec3 passes through untouched.
        V bounded = read;
        std::string shown;
        if constexpr (std::is_same_v<V, float>) {
            bounded = physics_limits::Bounded(read, range);
            shown = Number(bounded);
        } else {
            for (int i = 0; i < 2; ++i) bounded[i] = physics_limits::Bounded(read[i], range);
            shown =
                "[" + Number(bounded.x) + ", " + Number(bounded.y) + ", " + Number(bounded.z) + "]";
        }
        // A friction of 150 reports "friction 150 is outside 0 to 100; using 100", and loading
        // goes on with 100.
        if (bounded != read)
            context.Report(name + " " + value.dump() + " is outside " + RangeText(range) +
                           "; using " + shown);
        (static_cast<T&>(to).*set)(bounded);
    };
    return field;
}

using namespace physics_limits;

// Returns the registered type so that the caller can chain the shape's own field, such as the
// radius.
template <class T>
ComponentType& RegisterCollider(std::string name) {
    return ComponentRegistry::Register<T>(std::move(name))
        .Custom(AccessorField("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger))
        .Custom(LimitedField("friction", &Collider::Friction, &Collider::SetFriction, kFriction))
        .Custom(LimitedField("bounciness", &Collider::Bounciness, &Collider::SetBounciness,
                             kBounciness))
        .Custom(LimitedField("density", &Collider::Density, &Collider::SetDensity, kDensity))
        .Custom(LimitedField("center", &Collider::Center, &Collider::SetCenter, kOffset));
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
            .Custom(LimitedField("mass", &PhysicsBody::Mass, &PhysicsBody::SetMass, kMass))
            .Custom(LimitedField("drag", &PhysicsBody::Drag, &PhysicsBody::SetDrag, kDamping))
            .Custom(LimitedField("angularDrag", &PhysicsBody::AngularDrag,
                                 &PhysicsBody::SetAngularDrag, kDamping));
        // gravity is a public member with no setter, so it is registered directly and no range is
        // applied here.
        ComponentRegistry::Register<PhysicsSettings>("PhysicsSettings")
            .Field("gravity", &PhysicsSettings::gravity);
        RegisterCollider<SphereCollider>("SphereCollider")
            .Custom(LimitedField("radius", &SphereCollider::Radius, &SphereCollider::SetRadius,
                                 kExtent));
        RegisterCollider<BoxCollider>("BoxCollider")
            .Custom(LimitedField("size", &BoxCollider::Size, &BoxCollider::SetSize, kExtent));
    });
}

}  // namespace engine
