#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EnginePart.h"

namespace engine {

class Component;
class SceneObject;
enum class ComponentCall : std::uint8_t;

// The one place that orders the lifecycle calls of components. Internal to the engine.
class Lifecycle {
public:
    // Announces creation, enabling and disabling to every component of the subtree whose state
    // changed; parents before children, components in the order they were added.
    static void Refresh(SceneObject& root);
    static void Refresh(Component& component);
    // Calls the destruction side of the lifecycle on a subtree (children first, components in
    // reverse order) without freeing anything.
    static void TearDown(SceneObject& root);
    static void TearDown(Component& component);

    static void RunStarts();
    static void RunSteps();
    static void RunFrames();
    // Drops the places of destroyed components; at the end of a frame.
    static void Compact();
    // The lists of one engine, made and taken down by it.
    static std::unique_ptr<EnginePart> MakeState();

private:
    static void SetLive(Component& component, bool live);
    template <class Call>
    static void RunCalls(const std::vector<Component*>& listed, ComponentCall kind, Call call);
};

}  // namespace engine
