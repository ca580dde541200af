/*
 * Turns a collider into a Box2D fixture for as long as the link lives. The constructor picks the
 * body first, fills a FixtureSite with placement and bounded settings, then has the collider add
 * its shape, which leaves the fixture in the site. Making and undoing both wake the body, let a
 * host apply its mass and advance the scene version, on which the contact dispatcher finds its
 * sources again.
 */
#include "engine/physics/internal/FixtureLink.h"

#include "engine/physics/PhysicsLimits.h"

#include "engine/core/SceneObject.h"
#include "engine/core/shared/RecycledBlocks.h"
#include "engine/core/shared/SceneVersion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/BodyLink.h"
#include "engine/physics/internal/FixtureSite.h"
#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/physics/internal/Waking.h"

namespace engine {
namespace {

using namespace physics_units;

// The collider object's placement in its host's frame, taken from the scene, which is where
// the host's body goes at the next step anyway.
void PlaceOnHost(FixtureSite& site, const Transform& collider, const Transform& host) {
    const float hostAngle = AngleAboutZ(host.Rotation());
    // The inverse turn takes the scene offset into the host's frame: with the host turned 90
    // degrees, an offset of (0, 1) metres becomes (1, 0).
    site.origin = b2MulT(b2Rot(hostAngle), ToMetres(collider.Position() - host.Position()));
    site.angle = AngleAboutZ(collider.Rotation()) - hostAngle;
}

}  // namespace

void* FixtureLink::operator new(std::size_t size) {
    return RecycledBlocks::Take(size);
}

void FixtureLink::operator delete(void* link, std::size_t size) noexcept {
    RecycledBlocks::GiveBack(link, size);
}

void FixtureLink::Reserve(std::size_t links) {
    RecycledBlocks::Reserve(sizeof(FixtureLink), links);
}

PhysicsBody* FixtureLink::FindHost(SceneObject& object) {
    // Starts at the object itself; a PhysicsBody without its body is passed over for one further
    // up.
    for (SceneObject* at = &object; at; at = at->Parent())
        if (auto* body = at->GetComponent<PhysicsBody>(); body && body->HasBody()) return body;
    return nullptr;
}

FixtureLink::FixtureLink(Collider& collider) : host_(FindHost(collider.Owner())) {
    if (!host_) ownBody_ = std::make_unique<BodyLink>(collider.Owner(), nullptr);
    FixtureSite site;
    site.body = host_ ? &host_->link_->Body() : &ownBody_->Body();
    if (host_) PlaceOnHost(site, collider.GetTransform(), host_->GetTransform());
    site.definition.isSensor = collider.IsTrigger();
    site.definition.friction =
        physics_limits::Bounded(collider.Friction(), physics_limits::kFriction);
    site.definition.restitution =
        physics_limits::Bounded(collider.Bounciness(), physics_limits::kBounciness);
    site.definition.density = physics_limits::Bounded(collider.Density(), physics_limits::kDensity);
    // ColliderOf casts this back, so the collider must keep its address while the fixture exists.
    site.definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.AddShape(site);
    fixture_ = site.made;
    site.body->SetAwake(true);
    WakeBodiesNear(*fixture_);
    // Only after the shape is on: Box2D recomputes a body's mass data when a fixture with density
    // is added.
    if (host_) host_->ApplyMass();
    SceneVersion::Advance();
}

FixtureLink::~FixtureLink() {
    // Taken first, as fixture_ dangles once destroyed; a body of the link's own goes later, with
    // the members.
    b2Body& body = *fixture_->GetBody();
    body.DestroyFixture(fixture_);
    body.SetAwake(true);
    if (host_) host_->ApplyMass();
    SceneVersion::Advance();
}

}  // namespace engine
