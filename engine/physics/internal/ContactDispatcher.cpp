#include "engine/physics/internal/ContactDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/internal/FixtureLink.h"
#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Alive, in the world, and not on its way out: Destroy() waits for the end of the frame, but
// an object asked to go gets no more reports.
bool TakesReports(const Ref<Collider>& handle) {
    const Collider* collider = handle.Get();
    if (!collider || !collider->IsActiveAndEnabled() || collider->IsDestroyRequested())
        return false;
    for (const SceneObject* object = &collider->Owner(); object; object = object->Parent())
        if (object->IsDestroyRequested()) return false;
    return true;
}

// Calls every component of self's object, as long as both sides take reports. By index and
// checking before every call: a call may end either side or change the component list.
template <class Call>
void ReportTo(const Ref<Collider>& self, const Ref<Collider>& other, Call call) {
    for (std::size_t i = 0;; ++i) {
        if (!TakesReports(self) || !TakesReports(other)) return;
        const auto& components = self->Owner().Components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        if (component.IsDestroyRequested()) continue;
        try {
            call(component, *self, *other);
        } catch (const std::exception& error) {
            Log::Error(std::string(component.TypeName()) + ": " + error.what());
        }
    }
}

std::uint64_t Packed(ObjectId id) {
    return std::uint64_t{id.slot} << 32 | id.generation;
}

void CallEnter(Component& component, Collider&, Collider& other) {
    component.OnTriggerEnter(other);
}

void CallStay(Component& component, Collider&, Collider& other) {
    component.OnTriggerStay(other);
}

}  // namespace

void ContactDispatcher::Dispatch(b2World& world) {
    Collect(world);
    MarkEntries();
    for (const Touch& touch : touches_) ReportTouch(touch);
    for (const Overlap& overlap : overlaps_) ReportOverlap(overlap);
}

void ContactDispatcher::Collect(b2World& world) {
    touches_.clear();
    overlaps_.clear();
    // Box2D keeps the contacts of sleeping bodies, touching as they were: they are reported too.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture& fixtureA = *contact->GetFixtureA();
        b2Fixture& fixtureB = *contact->GetFixtureB();
        Ref<Collider> a(&FixtureLink::ColliderOf(fixtureA));
        Ref<Collider> b(&FixtureLink::ColliderOf(fixtureB));
        if (fixtureA.IsSensor() || fixtureB.IsSensor())
            overlaps_.push_back({a, b, false});
        else
            touches_.push_back(TouchOf(*contact, a, b));
    }
}

ContactDispatcher::Touch ContactDispatcher::TouchOf(b2Contact& contact, Ref<Collider> a,
                                                    Ref<Collider> b) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const int count = contact.GetManifold()->pointCount;
    b2Vec2 sum(0, 0);
    for (int i = 0; i < count; ++i) sum += manifold.points[i];
    const Vec3 point = physics_units::ToLayout(count > 0 ? (1.0f / count) * sum : sum);
    return {a, b, point, {manifold.normal.x, manifold.normal.y, 0}};
}

void ContactDispatcher::MarkEntries() {
    overlapKeys_.clear();
    for (Overlap& overlap : overlaps_) {
        const std::uint64_t a = Packed(overlap.a.Id());
        const std::uint64_t b = Packed(overlap.b.Id());
        const PairKey key = std::minmax(a, b);
        overlap.entered =
            !std::binary_search(previousOverlapKeys_.begin(), previousOverlapKeys_.end(), key);
        overlapKeys_.push_back(key);
    }
    std::sort(overlapKeys_.begin(), overlapKeys_.end());
    std::swap(overlapKeys_, previousOverlapKeys_);
}

void ContactDispatcher::ReportTouch(const Touch& touch) const {
    const auto seenFrom = [&touch](Collider& self, Collider& other, Vec3 normal) {
        return Contact{&other.Owner(), &other, &self, touch.point, normal};
    };
    ReportTo(touch.a, touch.b, [&](Component& component, Collider& self, Collider& other) {
        component.OnContactStay(seenFrom(self, other, touch.normal));
    });
    ReportTo(touch.b, touch.a, [&](Component& component, Collider& self, Collider& other) {
        component.OnContactStay(seenFrom(self, other, -touch.normal));
    });
}

void ContactDispatcher::ReportOverlap(const Overlap& overlap) const {
    if (overlap.entered) {
        ReportTo(overlap.a, overlap.b, CallEnter);
        ReportTo(overlap.b, overlap.a, CallEnter);
    }
    ReportTo(overlap.a, overlap.b, CallStay);
    ReportTo(overlap.b, overlap.a, CallStay);
}

}  // namespace engine
