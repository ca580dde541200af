#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Contact;
class b2World;

namespace engine {

class Collider;

// Reports the touches and trigger overlaps of a world after its step. Pairs are collected
// first, as handles; each single call then checks that both sides still take reports, so a
// report that deactivates or destroys an object stops every later report to it. The lists are
// kept from step to step, so a steady step allocates nothing. Internal to the physics module.
class ContactDispatcher {
public:
    void Dispatch(b2World& world);

private:
    struct Touch {
        Ref<Collider> a, b;
        Vec3 point;
        Vec3 normal;  // from a toward b
    };
    struct Overlap {
        Ref<Collider> a, b;
        bool entered;
    };
    // The ids of both colliders, packed, the lower first.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void Collect(b2World& world);
    static Touch TouchOf(b2Contact& contact, Ref<Collider> a, Ref<Collider> b);
    void MarkEntries();
    void ReportTouch(const Touch& touch) const;
    void ReportOverlap(const Overlap& overlap) const;

    std::vector<Touch> touches_;
    std::vector<Overlap> overlaps_;
    // Trigger pairs of this step and of the one before, sorted, to tell entries.
    std::vector<PairKey> overlapKeys_;
    std::vector<PairKey> previousOverlapKeys_;
};

}  // namespace engine
