#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/internal/SteppedBody.h"

class b2Contact;
class b2World;

namespace engine {

class BodyLink;
class Collider;
enum class ComponentCall : std::uint8_t;

// Reports the touches and trigger overlaps of a world after its step, in the order of the
// world's contact list. Only the contacts of source bodies are looked at: those with a
// trigger, or with a collider whose object has a component that takes contact reports; the
// sources are found again only once something that decides them changed. Pairs are collected
// first, as handles, with the sides whose objects take the report. Before each call both sides must
// still take reports, so a report that deactivates or destroys an object stops every later report
// to it; that check is made in full only once something that decides it has changed since the pairs
// were collected. The lists are kept from step to step, so a steady step allocates nothing.
// Internal to the physics module.
class ContactDispatcher {
public:
    void Dispatch(b2World& world, const std::vector<SteppedBody>& bodies);

private:
    struct Touch {
        Ref<Collider> a, b;
        Vec3 point;
        Vec3 normal;  // from a toward b
        bool toA, toB;
    };
    struct Overlap {
        Ref<Collider> a, b;
        bool entered;
        bool reported;  // both sides took reports when it was collected
    };
    // The ids of both colliders, packed, the lower first.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void FindSources(const std::vector<SteppedBody>& bodies);
    void Collect(b2World& world);
    // Whether more than one source has a touching contact.
    bool SeveralSourcesTouch() const;
    void CollectContact(b2Contact& contact);
    void CollectTouch(b2Contact& contact, Collider& a, Collider& b);
    void MarkEntries();
    void ReportTouch(const Touch& touch) const;
    void ReportOverlap(const Overlap& overlap) const;
    // Calls every component of self's object that takes `call`, as long as both sides take
    // reports.
    template <class Call>
    void ReportTo(const Ref<Collider>& self, const Ref<Collider>& other, ComponentCall taken,
                  Call call) const;

    std::vector<BodyLink*> sources_;
    // The scene version at which the sources were found.
    std::uint64_t sourcesFoundAt_ = 0;
    bool sourcesFound_ = false;
    std::vector<Touch> touches_;
    std::vector<Overlap> overlaps_;
    // Trigger pairs of this step and of the one before, sorted, to tell entries.
    std::vector<PairKey> overlapKeys_;
    std::vector<PairKey> previousOverlapKeys_;
    // The scene version at which the collected pairs were found to take reports.
    std::uint64_t checkedAt_ = 0;
};

}  // namespace engine
