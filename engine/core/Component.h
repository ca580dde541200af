#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Overrides.h"
#include "engine/core/StepRoutine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Contact;
struct PointerEvent;

// Calls that the engine makes only to components whose type defines them: one that keeps
// Component's own, empty version would do nothing, and would cost a call every frame or step.
enum class ComponentCall : std::uint8_t {
    Frame = 1 << 0,
    ContactStay = 1 << 1,
    TriggerEnter = 1 << 2,
    TriggerStay = 1 << 3,
    Step = 1 << 4,
};

// A behaviour attached to one scene object. The engine calls, in this order:
//   OnCreated   once, when the component is first in an active hierarchy (for a copy of a
//               template: after the whole copy exists and its references are set);
//   OnEnable    each time it becomes active and enabled in the hierarchy, OnDisable when not;
//   OnStart     once, at the beginning of the first frame in which it is active and enabled;
//   OnStep      each tick of the game while it is active and enabled and started: before
//               each fixed physics step while the game clock runs, once a frame while it is
//               stopped (see FrameLoop). What decides the game runs here, so that the frame
//               rate changes nothing;
//   OnFrame     each frame while it is active and enabled;
//   OnDestroyed once, when it goes (only if OnCreated ran).
// Physics and pointer reports arrive between frames, on the main thread.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_; }
    // Whether the engine makes this call to the component. A component made by MakeComponent
    // (as AddComponent, copies and templates make them) takes the calls its type defines;
    // any other takes them all.
    bool Takes(ComponentCall call) const {
        return (takenCalls_ & static_cast<unsigned>(call)) != 0;
    }
    // Turns one kind of call off, or back on if the type defines it: a component that cares
    // for reports only some of the time spares the engine the others.
    void SetTakes(ComponentCall call, bool takes);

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
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnDestroyed() {}

    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    // Null until the component is added to an object.
    SceneObject* OwnerIfAdded() const { return owner_; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Cloning;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    bool Defines(ComponentCall call) const {
        return (definedCalls_ & static_cast<unsigned>(call)) != 0;
    }

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // active and enabled in the hierarchy, as last announced
    std::uint8_t definedCalls_ = 0xFF;
    std::uint8_t takenCalls_ = 0xFF;
    // Places in the lifecycle's lists of components to start and to call every frame or tick.
    std::uint32_t startSlot_ = 0;
    std::uint32_t frameSlot_ = 0;
    std::uint32_t stepSlot_ = 0;
};

namespace component_calls {

// The calls T defines. One that cannot be named from here (not public, or overloaded)
// counts as defined.
template <class T>
constexpr std::uint8_t DefinedBy() {
    unsigned calls = 0;
    if (!requires { requires kBasesOwn<Component, decltype(&T::OnFrame)>; })
        calls |= static_cast<unsigned>(ComponentCall::Frame);
    if (!requires { requires kBasesOwn<Component, decltype(&T::OnContactStay)>; })
        calls |= static_cast<unsigned>(ComponentCall::ContactStay);
    if (!requires { requires kBasesOwn<Component, decltype(&T::OnTriggerEnter)>; })
        calls |= static_cast<unsigned>(ComponentCall::TriggerEnter);
    if (!requires { requires kBasesOwn<Component, decltype(&T::OnTriggerStay)>; })
        calls |= static_cast<unsigned>(ComponentCall::TriggerStay);
    if (!requires { requires kBasesOwn<Component, decltype(&T::OnStep)>; })
        calls |= static_cast<unsigned>(ComponentCall::Step);
    return static_cast<std::uint8_t>(calls);
}

}  // namespace component_calls

// A new component of type T that the engine calls only for what T defines.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    made->Component::definedCalls_ = component_calls::DefinedBy<T>();
    made->Component::takenCalls_ = made->Component::definedCalls_;
    return made;
}

}  // namespace engine

// Component::GetComponent is defined with SceneObject, which needs Component complete first.
#include "engine/core/SceneObject.h"
