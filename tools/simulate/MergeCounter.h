#pragma once

#include <cstdint>
#include <map>

namespace engine {
class SceneObject;
}

// Counts merges while it lives, by the value of the two chips that merged. Every merge hands
// the absorbed chip back to the play panel through UIEvent::EventType::RecycleObject; the
// counter listens there beside the panel, so the game's rules are left as they are.
class MergeCounter {
public:
    MergeCounter();
    ~MergeCounter();
    MergeCounter(const MergeCounter&) = delete;
    MergeCounter& operator=(const MergeCounter&) = delete;

    const std::map<std::int32_t, std::int64_t>& Merges() const { return merges_; }

private:
    void Count(engine::SceneObject* absorbed);

    std::map<std::int32_t, std::int64_t> merges_;
};
