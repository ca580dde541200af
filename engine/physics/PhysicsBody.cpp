/*
 * Turns a component's settings into a Box2D body and decides which colliders ride on it. The
 * fields hold the settings, while speed and sleep live only in the body behind link_. The first
 * OnEnable creates that link, applies the settings and pulls in colliders from the object and its
 * children; OnDisable only switches the body off, so a later OnEnable finds it with its settings.
 * OnDestroyed hands the colliders on before the body goes.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsLimits.h"

#include <algorithm>
#include <vector>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BodyLink.h"
#include "engine/physics/internal/FixtureLink.h"
#include "engine/physics/internal/PhysicsUnits.h"

namespace engine {

using namespace physics_units;

namespace {

// How deep the contact's solid shapes are inside each other, in metres, where their bodies are
// now rather than where the step found them.
float ContactDepth(b2Contact& contact) {
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    if (a.IsSensor() || b.IsSensor()) return 0;
    const b2Transform& placeA = a.GetBody()->GetTransform();
    const b2Transform& placeB = b.GetBody()->GetTransform();
    b2Manifold manifold;
    // The contact's own manifold dates from the step, so a new one is worked out at the present
    // transforms.
    contact.Evaluate(&manifold, placeA, placeB);
    b2WorldManifold points;
    points.Initialize(&manifold, placeA, a.GetShape()->m_radius, placeB, b.GetShape()->m_radius);
    float depth = 0;
    // A separation is negative inside: -0.02 and -0.05 give a depth of 0.05 m, while shapes that
    // are merely near each other leave 0.
    for (int i = 0; i < manifold.pointCount; ++i) depth = std::max(depth, -points.separations[i]);
    return depth;
}

}  // namespace

// 0.005 m of slop at 100 units per metre is 0.5; a change to either stops the build instead of
// leaving the public constant wrong.
static_assert(PhysicsWorld::ContactSlop == ToLayout(b2_linearSlop));

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (link_) ApplySettings();
}

void PhysicsBody::SetIsKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (link_) ApplySettings();
}

void PhysicsBody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (link_) ApplySettings();
}

void PhysicsBody::SetMass(float kilograms) {
    mass_ = kilograms;
    if (link_) ApplySettings();
}

void PhysicsBody::SetDrag(float drag) {
    drag_ = drag;
    if (link_) ApplySettings();
}

void PhysicsBody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (link_) ApplySettings();
}

Vec3 PhysicsBody::Velocity() const {
    return link_ ? ToLayout(link_->Body().GetLinearVelocity()) : Vec3(0);
}

void PhysicsBody::SetVelocity(Vec3 velocity) {
    // Unlike the settings, a velocity given before the body exists is not kept.
    if (link_) link_->Body().SetLinearVelocity(ToMetres(velocity));
}

Vec3 PhysicsBody::AngularVelocity() const {
    return {0, 0, link_ ? link_->Body().GetAngularVelocity() : 0};
}

void PhysicsBody::SetAngularVelocity(Vec3 velocity) {
    if (link_) link_->Body().SetAngularVelocity(velocity.z);
}

void PhysicsBody::AddForce(Vec3 force) {
    // Box2D clears the forces after every step, so this acts over the next one only.
    if (link_) link_->Body().ApplyForceToCenter(ToMetres(force), true);
}

bool PhysicsBody::IsSleeping() const {
    return !link_ || !link_->Body().IsEnabled() || !link_->Body().IsAwake();
}

void PhysicsBody::WakeUp() {
    if (link_) link_->Body().SetAwake(true);
}

void PhysicsBody::Sleep() {
    if (link_ && link_->Body().IsEnabled()) link_->RestBeforeNextStep();
}

float PhysicsBody::DeepestOverlap() const {
    if (!link_) return 0;
    float deepest = 0;
    for (const b2ContactEdge* edge = link_->Body().GetContactList(); edge; edge = edge->next)
        if (edge->other->GetType() != b2_staticBody)
            deepest = std::max(deepest, ContactDepth(*edge->contact));
    return ToLayout(deepest);
}

void PhysicsBody::OnEnable() {
    if (link_) {
        link_->SetEnabled(true);
    } else {
        link_ = std::make_unique<BodyLink>(Owner(), this);
        ApplySettings();
    }
    // Colliders enabled earlier may be static or on a body further up, so they are fetched over.
    AdoptColliders(Owner());
}

void PhysicsBody::OnDisable() {
    link_->SetEnabled(false);
}

void PhysicsBody::OnDestroyed() {
    if (link_) ReleaseColliders();
}

void PhysicsBody::ApplySettings() {
    b2Body& body = link_->Body();
    // Box2D moves a kinematic body by its velocity, so speed left from before would carry it on.
    // Any later settings change clears it again too.
    if (kinematic_) {
        body.SetLinearVelocity(b2Vec2_zero);
        body.SetAngularVelocity(0);
    }
    body.SetType(kinematic_ ? b2_kinematicBody : b2_dynamicBody);
    body.SetGravityScale(useGravity_ ? 1.0f : 0.0f);
    body.SetFixedRotation(freezeRotation_);
    body.SetLinearDamping(physics_limits::Bounded(drag_, physics_limits::kDamping));
    body.SetAngularDamping(physics_limits::Bounded(angularDrag_, physics_limits::kDamping));
    // Comes after SetType and SetFixedRotation, which recompute the mass from the shapes and would
    // undo a set total.
    ApplyMass();
    body.SetAwake(true);
}

void PhysicsBody::ApplyMass() {
    b2Body& body = link_->Body();
    body.ResetMassData();
    const float mass = physics_limits::Bounded(mass_, physics_limits::kMass);
    if (mass <= 0) return;
    // The shapes keep deciding how the mass spreads; only the total is set.
    b2MassData data;
    body.GetMassData(&data);
    // Inertia grows with mass: shapes of 2 kg set to 6 kg get three times the I. Shapes without
    // mass give no ratio to scale by.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

void PhysicsBody::AdoptColliders(SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // Colliders already on this body are skipped, so that enabling it again does not rebuild
        // their fixtures.
        if (collider && collider->IsActiveAndEnabled() && collider->AttachedBody() != this)
            collider->Attach();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        const PhysicsBody* own = child.GetComponent<PhysicsBody>();
        // A child's body that is not created yet does not stop the walk; the colliders there ride
        // on this one until that body's OnEnable adopts them.
        if (!own || !own->HasBody()) AdoptColliders(child);
    }
}

void PhysicsBody::ReleaseColliders() {
    // Collected first, because resetting a link takes its fixture out of the list being walked.
    std::vector<Collider*> carried;
    for (b2Fixture* f = link_->Body().GetFixtureList(); f; f = f->GetNext())
        carried.push_back(&FixtureLink::ColliderOf(*f));
    // The links go before the body, since destroying a Box2D body frees its fixtures with it.
    for (Collider* collider : carried) collider->link_.reset();
    link_.reset();
    // Those that stay in the world move to another body up the tree, or become static.
    for (Collider* collider : carried)
        if (collider->IsActiveAndEnabled()) collider->Attach();
}

}  // namespace engine
