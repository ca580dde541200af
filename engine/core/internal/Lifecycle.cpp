#include "engine/core/internal/Lifecycle.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Every created component, in order of creation; a destroyed one leaves a null until Compact.
std::vector<Component*>& Created() {
    static auto* list = new std::vector<Component*>;  // outlives every component
    return *list;
}

// A failing component call is reported and the frame goes on.
template <class Call>
void Guarded(Component& component, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string(component.TypeName()) + ": " + error.what());
    }
}

}  // namespace

void Lifecycle::Refresh(Component& component) {
    const bool activeObject = component.Owner().ActiveInHierarchy();
    if (activeObject && !component.created_) {
        component.created_ = true;
        component.listIndex_ = Created().size();
        Created().push_back(&component);
        component.OnCreated();
    }
    // OnCreated may have destroyed or disabled it, or deactivated the object.
    const bool live = component.Owner().ActiveInHierarchy() && component.enabled_ &&
                      component.created_ && !component.IsDestroyRequested();
    if (live == component.live_) return;
    component.live_ = live;
    if (live)
        component.OnEnable();
    else
        component.OnDisable();
}

void Lifecycle::Refresh(SceneObject& root) {
    // By index: a call may add components or children while we walk.
    for (std::size_t i = 0; i < root.components_.size(); ++i) Refresh(*root.components_[i]);
    for (std::size_t i = 0; i < root.children_.size(); ++i) Refresh(*root.children_[i]);
}

void Lifecycle::TearDown(Component& component) {
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    RoutineScheduler::StopAllOf(component.Id());
    if (!component.created_) return;
    component.created_ = false;
    Created()[component.listIndex_] = nullptr;
    component.OnDestroyed();
}

void Lifecycle::TearDown(SceneObject& root) {
    for (std::size_t i = root.children_.size(); i-- > 0;) TearDown(*root.children_[i]);
    for (std::size_t i = root.components_.size(); i-- > 0;) TearDown(*root.components_[i]);
}

void Lifecycle::RunStarts() {
    auto& list = Created();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        Guarded(*component, [component] { component->OnStart(); });
    }
}

void Lifecycle::RunFrames() {
    auto& list = Created();
    // Components created during this pass are started and called from the next frame on.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->live_ || !component->started_) continue;
        Guarded(*component, [component] { component->OnFrame(); });
    }
}

void Lifecycle::Compact() {
    auto& list = Created();
    std::size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        component->listIndex_ = kept;
        list[kept++] = component;
    }
    list.resize(kept);
}

std::size_t Lifecycle::CreatedCount() {
    std::size_t count = 0;
    for (Component* component : Created()) count += component != nullptr;
    return count;
}

void Lifecycle::Reset() {
    Created().clear();
}

}  // namespace engine
