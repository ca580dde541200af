#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Equal to the last bit: unlike ==, tells 0 from -0, which a later angle can tell apart too.
// Internal to the engine.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
