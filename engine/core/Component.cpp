#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/RoutineScheduler.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return live_;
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
