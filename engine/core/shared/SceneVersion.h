#pragma once

#include <cstdint>

namespace engine {

// Moves on whenever something changes that decides whether an object or component may be
// called: one is destroyed or asked to be, becomes live or not, changes parent, an object's
// components or the calls they take change, or a physics body or shape comes, goes or is
// switched. A caller that checked a set of objects can trust the check as long as the version
// stays. Internal to the engine.
class SceneVersion {
public:
    static std::uint64_t Now() { return version_; }
    static void Advance() { ++version_; }

private:
    static inline std::uint64_t version_ = 0;
};

}  // namespace engine
