#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/EnginePart.h"

namespace engine {

class Component;
class SceneObject;

// Carries out destruction requests. Internal to the engine.
class Destruction {
public:
    static void Request(SceneObject& object);
    static void Request(Component& component);
    static void Now(SceneObject& object);
    static void Now(Component& component);
    // Destroys everything requested during the frame; at its end.
    static void RunRequests();
    // The requests of one engine, made and taken down by it.
    static std::unique_ptr<EnginePart> MakeState();
    // How many scene objects that still exist were asked to be destroyed: while none, nobody
    // needs to look up an object's parents to know whether it is on its way out.
    static std::size_t ObjectsAskedToGo() { return objectsAskedToGo_; }
    // A scene object is freed.
    static void Freed(const SceneObject& object);

private:
    static inline std::size_t objectsAskedToGo_ = 0;
};

}  // namespace engine
