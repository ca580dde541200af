#pragma once

#include <cstddef>
#include <memory>

#include <box2d/b2_fixture.h>

namespace engine {

class BodyLink;
class Collider;
class PhysicsBody;
class SceneObject;

// The Box2D side of a collider in the world: its fixture, on the body of the nearest
// PhysicsBody up the tree, or on a static body of its own. Made when the collider joins the
// world and undone when it leaves. Internal to the physics module.
class FixtureLink {
public:
    explicit FixtureLink(Collider& collider);
    ~FixtureLink();
    FixtureLink(const FixtureLink&) = delete;
    FixtureLink& operator=(const FixtureLink&) = delete;
    // A pooled chip's collider joins the world again each time the chip is handed out.
    static void* operator new(std::size_t size);
    static void operator delete(void* link, std::size_t size) noexcept;
    // Room for that many links to be made later without allocating.
    static void Reserve(std::size_t links);

    // The body that carries the collider; null when it is static.
    PhysicsBody* Host() const { return host_; }

    static Collider& ColliderOf(b2Fixture& fixture) {
        return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
    }

private:
    // The nearest PhysicsBody up the tree that has its body.
    static PhysicsBody* FindHost(SceneObject& object);

    PhysicsBody* host_;
    std::unique_ptr<BodyLink> ownBody_;
    b2Fixture* fixture_;
};

}  // namespace engine
