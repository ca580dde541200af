#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/StepRoutine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Contact;
struct PointerEvent;

// A behaviour attached to one scene object. The engine calls, in this order:
//   OnCreated   once, when the component is first in an active hierarchy (for a copy of a
//               template: after the whole copy exists and its references are set);
//   OnEnable    each time it becomes active and enabled in the hierarchy, OnDisable when not;
//   OnStart     once, at the beginning of the first frame in which it is active and enabled;
//   OnFrame     each frame while it is active and enabled;
//   OnDestroyed once, when it goes (only if OnCreated ran).
// Physics and pointer reports arrive between frames, on the main thread.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Defined with SceneObject.
    template <class T>
    T* GetComponent() const;

    // Step routines owned by this component; they end when it is destroyed.
    // The routine runs at once up to its first wait.
    RoutineHandle StartRoutine(StepRoutine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The name this component type was registered under, or the C++ type name.
    const char* TypeName() const;

    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnDestroyed() {}

    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Cloning;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;          // active and enabled in the hierarchy, as last announced
    std::size_t listIndex_ = 0;  // place in the list of created components
};

}  // namespace engine

// Component::GetComponent is defined with SceneObject, which needs Component complete first.
#include "engine/core/SceneObject.h"
