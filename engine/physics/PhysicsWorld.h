#pragma once

#include <memory>

#include "engine/core/EnginePart.h"
#include "engine/core/Math.h"
#include "engine/loop/FrameLoop.h"

namespace engine {

class PhysicsWorldState;

// The plane physics of the scene (Box2D), stepped by the frame loop every
// Time::FixedDeltaTime. The public side speaks layout units: positions in layout units,
// velocities in layout units per second, forces in kilogram layout units per second squared.
// One Box2D metre is LayoutUnitsPerMetre layout units.
//
// Each step: placements set by code since the last step move their bodies; Box2D steps;
// bodies write their placement (x, y and the turn about z) back to their objects; then every
// touching pair is reported with OnContactStay and every trigger overlap with OnTriggerEnter
// (its first step) and OnTriggerStay (every step, the first included), sleeping bodies too.
// Reports go to every component of both colliders' objects that takes them (Component::Takes:
// its type defines the call, and it did not turn it off), disabled ones included, as long as
// both colliders are in the world and neither object is asked to be destroyed at the moment of
// each call: a report that takes an object out stops all later ones to it. Which objects take
// a step's contact reports is settled when the step's touches are collected.
class PhysicsWorld final : public FrameSystem, public RunningPart<PhysicsWorld> {
public:
    static constexpr float LayoutUnitsPerMetre = 100;
    // Earth's pull at LayoutUnitsPerMetre.
    static constexpr Vec3 DefaultGravity{0, -981, 0};
    static constexpr int DefaultVelocityIterations = 8;
    static constexpr int DefaultPositionIterations = 3;
    // How deep, in layout units, the steps leave touching shapes inside each other: pushing
    // them apart stops there, so that a pile resting under its weight does not jitter.
    static constexpr float ContactSlop = 0.5f;
    static constexpr const char* PartName = "the physics world";

    // The running engine's world, empty and with the default settings when the engine starts.
    static PhysicsWorld& Instance() { return Current(); }

    // Layout units per second squared; z is ignored.
    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    int VelocityIterations() const;
    void SetVelocityIterations(int iterations);
    int PositionIterations() const;
    void SetPositionIterations(int iterations);

    void FixedStep(float seconds) override;

private:
    friend class PhysicsWorldState;
    friend class Engine;
    PhysicsWorld();
    ~PhysicsWorld() override;

    std::unique_ptr<PhysicsWorldState> state_;
};

// Registers PhysicsBody, SphereCollider and BoxCollider with their fields so that copies and
// templates carry them. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
