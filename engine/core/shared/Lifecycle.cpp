#include "engine/core/shared/Lifecycle.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/shared/RoutineScheduler.h"
#include "engine/core/shared/SceneVersion.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Components in order of creation, each knowing its place; one that leaves the list leaves a
// null until Compact, so that a pass walking the list keeps its place.
struct OrderedComponents {
    std::vector<Component*> entries;
    std::size_t holes = 0;

    void Add(Component& component, std::uint32_t& slot) {
        slot = static_cast<std::uint32_t>(entries.size());
        entries.push_back(&component);
    }
    void Remove(std::uint32_t slot) {
        entries[slot] = nullptr;
        ++holes;
    }
    template <class SlotOf>
    void Compact(SlotOf slotOf) {
        if (holes == 0) return;
        std::uint32_t kept = 0;
        for (Component* component : entries) {
            if (!component) continue;
            slotOf(*component) = kept;
            entries[kept++] = component;
        }
        entries.resize(kept);
        holes = 0;
    }
};

// The created components not started yet, and those whose type has a frame or a step call; a
// frame or a tick walks only these, however many components exist.
struct Lists final : RunningPart<Lists> {
    static constexpr const char* PartName = "the lifecycle's lists";
    OrderedComponents unstarted;
    OrderedComponents framed;
    OrderedComponents stepped;
    std::size_t created = 0;
    // Unstarted components that are live: while none, no frame needs to look for starts.
    std::size_t due = 0;
};

Lists& TheLists() {
    return Lists::Current();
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
        Lists& lists = TheLists();
        ++lists.created;
        lists.unstarted.Add(component, component.startSlot_);
        if (component.Defines(ComponentCall::Frame))
            lists.framed.Add(component, component.frameSlot_);
        if (component.Defines(ComponentCall::Step))
            lists.stepped.Add(component, component.stepSlot_);
        component.OnCreated();
    }
    // OnCreated may have destroyed or disabled it, or deactivated the object.
    const bool live = component.Owner().ActiveInHierarchy() && component.enabled_ &&
                      component.created_ && !component.IsDestroyRequested();
    if (live == component.live_) return;
    SetLive(component, live);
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
        SetLive(component, false);
        component.OnDisable();
    }
    RoutineScheduler::StopAllOf(component.Id());
    if (!component.created_) return;
    component.created_ = false;
    Lists& lists = TheLists();
    --lists.created;
    if (!component.started_) lists.unstarted.Remove(component.startSlot_);
    if (component.Defines(ComponentCall::Frame)) lists.framed.Remove(component.frameSlot_);
    if (component.Defines(ComponentCall::Step)) lists.stepped.Remove(component.stepSlot_);
    component.OnDestroyed();
}

void Lifecycle::TearDown(SceneObject& root) {
    for (std::size_t i = root.children_.size(); i-- > 0;) TearDown(*root.children_[i]);
    for (std::size_t i = root.components_.size(); i-- > 0;) TearDown(*root.components_[i]);
}

void Lifecycle::SetLive(Component& component, bool live) {
    component.live_ = live;
    SceneVersion::Advance();
    if (component.created_ && !component.started_) TheLists().due += live ? 1 : -1;
}

void Lifecycle::RunStarts() {
    Lists& lists = TheLists();
    if (lists.due == 0) return;
    OrderedComponents& unstarted = lists.unstarted;
    // Components created during this pass start in the next frame.
    const std::size_t count = unstarted.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = unstarted.entries[i];
        if (!component || !component->live_) continue;
        component->started_ = true;
        --lists.due;
        unstarted.Remove(component->startSlot_);
        Guarded(*component, [component] { component->OnStart(); });
    }
}

// Components created during the pass are started and called from the next pass on.
template <class Call>
void Lifecycle::RunCalls(const std::vector<Component*>& listed, ComponentCall kind, Call call) {
    const std::size_t count = listed.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = listed[i];
        if (!component || !component->live_ || !component->started_ || !component->Takes(kind))
            continue;
        Guarded(*component, [&] { call(*component); });
    }
}

void Lifecycle::RunSteps() {
    RunCalls(TheLists().stepped.entries, ComponentCall::Step,
             [](Component& component) { component.OnStep(); });
}

void Lifecycle::RunFrames() {
    RunCalls(TheLists().framed.entries, ComponentCall::Frame,
             [](Component& component) { component.OnFrame(); });
}

void Lifecycle::Compact() {
    Lists& lists = TheLists();
    lists.unstarted.Compact([](Component & component) -> auto& { return component.startSlot_; });
    lists.framed.Compact([](Component & component) -> auto& { return component.frameSlot_; });
    lists.stepped.Compact([](Component & component) -> auto& { return component.stepSlot_; });
}

std::unique_ptr<EnginePart> Lifecycle::MakeState() {
    return std::make_unique<Lists>();
}

}  // namespace engine
