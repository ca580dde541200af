#include "engine/physics/internal/ContactDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/core/shared/Destruction.h"
#include "engine/core/shared/SceneVersion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/internal/BodyLink.h"
#include "engine/physics/internal/FixtureLink.h"
#include "engine/physics/internal/PhysicsUnits.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Whether the object or one of its parents was asked to be destroyed.
bool Leaving(const SceneObject& object) {
    if (Destruction::ObjectsAskedToGo() == 0) return false;
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at->IsDestroyRequested()) return true;
    return false;
}

// In the world and not on its way out: Destroy() waits for the end of the frame, but an
// object asked to go gets no more reports.
bool Staying(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsDestroyRequested() &&
           !Leaving(collider.Owner());
}

bool TakesReports(const Ref<Collider>& handle) {
    const Collider* collider = handle.Get();
    return collider && Staying(*collider);
}

bool Wanted(const Collider& collider, ComponentCall call) {
    return collider.Owner().AnyComponentTakes(call);
}

std::uint64_t Packed(ObjectId id) {
    return std::uint64_t{id.slot} << 32 | id.generation;
}

// Where the two touch: the middle of the manifold's points, and the normal from a toward b.
std::pair<Vec3, Vec3> PlaceOf(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const int count = contact.GetManifold()->pointCount;
    b2Vec2 sum(0, 0);
    for (int i = 0; i < count; ++i) sum += manifold.points[i];
    const Vec3 point = physics_units::ToLayout(count > 0 ? (1.0f / count) * sum : sum);
    return {point, {manifold.normal.x, manifold.normal.y, 0}};
}

bool HasSourceShapes(b2Body& body) {
    if (!body.IsEnabled()) return false;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (fixture->IsSensor() ||
            Wanted(FixtureLink::ColliderOf(*fixture), ComponentCall::ContactStay))
            return true;
    return false;
}

bool IsSource(b2Body& body) {
    return BodyLink::Of(body).IsReportSource();
}

// Room for every contact of the world at twice the count when it is short: the lists are
// refilled each step, and a pile that grows a contact at a time would grow them as often.
template <class List>
void MakeRoom(List& list, std::size_t contacts) {
    list.clear();
    if (list.capacity() < contacts) list.reserve(2 * contacts);
}

}  // namespace

void ContactDispatcher::Dispatch(b2World& world, const std::vector<SteppedBody>& bodies) {
    FindSources(bodies);
    Collect(world);
    MarkEntries();
    for (const Touch& touch : touches_) ReportTouch(touch);
    for (const Overlap& overlap : overlaps_) ReportOverlap(overlap);
}

void ContactDispatcher::FindSources(const std::vector<SteppedBody>& bodies) {
    if (sourcesFound_ && sourcesFoundAt_ == SceneVersion::Now()) return;
    sources_.clear();
    for (const SteppedBody& each : bodies) {
        const bool source = HasSourceShapes(*each.body);
        each.link->SetReportSource(source);
        if (source) sources_.push_back(each.link);
    }
    sourcesFoundAt_ = SceneVersion::Now();
    sourcesFound_ = true;
}

void ContactDispatcher::Collect(b2World& world) {
    const auto contacts = static_cast<std::size_t>(world.GetContactCount());
    MakeRoom(touches_, contacts);
    MakeRoom(overlaps_, contacts);
    // Box2D keeps the contacts of sleeping bodies, touching as they were: they are reported too.
    // Box2D lists a body's contacts in the order of the world's list, so the contacts of one
    // source come in the world's order; those of several are taken from the world's list.
    if (SeveralSourcesTouch()) {
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching() && (IsSource(*contact->GetFixtureA()->GetBody()) ||
                                          IsSource(*contact->GetFixtureB()->GetBody())))
                CollectContact(*contact);
    } else {
        for (BodyLink* source : sources_)
            for (b2ContactEdge* edge = source->Body().GetContactList(); edge; edge = edge->next)
                if (edge->contact->IsTouching()) CollectContact(*edge->contact);
    }
    checkedAt_ = SceneVersion::Now();
}

bool ContactDispatcher::SeveralSourcesTouch() const {
    int touching = 0;
    for (const BodyLink* source : sources_)
        for (const b2ContactEdge* edge = source->Body().GetContactList(); edge; edge = edge->next)
            if (edge->contact->IsTouching()) {
                if (++touching > 1) return true;
                break;
            }
    return false;
}

void ContactDispatcher::CollectContact(b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    Collider& a = FixtureLink::ColliderOf(fixtureA);
    Collider& b = FixtureLink::ColliderOf(fixtureB);
    if (fixtureA.IsSensor() || fixtureB.IsSensor())
        overlaps_.push_back({&a, &b, false, Staying(a) && Staying(b)});
    else
        CollectTouch(contact, a, b);
}

void ContactDispatcher::CollectTouch(b2Contact& contact, Collider& a, Collider& b) {
    const bool toA = Wanted(a, ComponentCall::ContactStay);
    const bool toB = Wanted(b, ComponentCall::ContactStay);
    if ((!toA && !toB) || !Staying(a) || !Staying(b)) return;
    const auto [point, normal] = PlaceOf(contact);
    touches_.push_back({&a, &b, point, normal, toA, toB});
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

// By index and checking before every call: a call may end either side or change the
// component list.
template <class Call>
void ContactDispatcher::ReportTo(const Ref<Collider>& self, const Ref<Collider>& other,
                                 ComponentCall taken, Call call) const {
    for (std::size_t i = 0;; ++i) {
        // Checked in full only once something that decides it changed since the collection.
        if (SceneVersion::Now() != checkedAt_ && !(TakesReports(self) && TakesReports(other)))
            return;
        const auto& components = self.Raw()->Owner().Components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        if (!component.Takes(taken) || component.IsDestroyRequested()) continue;
        try {
            call(component, *self, *other);
        } catch (const std::exception& error) {
            Log::Error(std::string(component.TypeName()) + ": " + error.what());
        }
    }
}

void ContactDispatcher::ReportTouch(const Touch& touch) const {
    const auto seenFrom = [&touch](Collider& self, Collider& other, Vec3 normal) {
        return Contact{&other.Owner(), &other, &self, touch.point, normal};
    };
    if (touch.toA)
        ReportTo(touch.a, touch.b, ComponentCall::ContactStay,
                 [&](Component& component, Collider& self, Collider& other) {
                     component.OnContactStay(seenFrom(self, other, touch.normal));
                 });
    if (touch.toB)
        ReportTo(touch.b, touch.a, ComponentCall::ContactStay,
                 [&](Component& component, Collider& self, Collider& other) {
                     component.OnContactStay(seenFrom(self, other, -touch.normal));
                 });
}

void ContactDispatcher::ReportOverlap(const Overlap& overlap) const {
    if (!overlap.reported) return;
    const auto enter = [](Component& component, Collider&, Collider& other) {
        component.OnTriggerEnter(other);
    };
    const auto stay = [](Component& component, Collider&, Collider& other) {
        component.OnTriggerStay(other);
    };
    if (overlap.entered) {
        ReportTo(overlap.a, overlap.b, ComponentCall::TriggerEnter, enter);
        ReportTo(overlap.b, overlap.a, ComponentCall::TriggerEnter, enter);
    }
    ReportTo(overlap.a, overlap.b, ComponentCall::TriggerStay, stay);
    ReportTo(overlap.b, overlap.a, ComponentCall::TriggerStay, stay);
}

}  // namespace engine
