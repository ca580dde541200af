#pragma once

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
    static void Reset();
};

}  // namespace engine
