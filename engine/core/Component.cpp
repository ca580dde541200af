/*
 * Connects a component to the engine's shared services: enabling goes through Lifecycle, routines
 * are started and stopped together under the component's Id, and type names come from the
 * registry.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/shared/Lifecycle.h"
#include "engine/core/shared/RoutineScheduler.h"
#include "engine/core/shared/SceneVersion.h"

namespace engine {

Transform& Component::GetTransform() const {
    // Requires an owner, so it must not be called before the component is added to an object.
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

void Component::SetTakes(ComponentCall call, bool takes) {
    const unsigned bit = static_cast<unsigned>(call);
    // Turning on is masked by definedCalls_: with defined 0b0011 and taken 0b0001, ContactStay (2)
    // gives 0b0011, while TriggerEnter (4) changes nothing.
    const unsigned taken = takes ? takenCalls_ | (definedCalls_ & bit) : takenCalls_ & ~bit;
    if (taken == takenCalls_) return;
    takenCalls_ = static_cast<std::uint8_t>(taken);
    SceneVersion::Advance();
    if (owner_) owner_->CollectComponentCalls();
}

RoutineHandle Component::StartRoutine(StepRoutine routine) {
    return RoutineScheduler::Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    RoutineScheduler::Stop(handle);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllOf(Id());
}

const char* Component::TypeName() const {
    const ComponentType* type = ComponentRegistry::Find(typeid(*this));
    return type ? type->Name().c_str() : typeid(*this).name();
}

}  // namespace engine
