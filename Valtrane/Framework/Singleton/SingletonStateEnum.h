#pragma once

#include <cstdint>

// The values of a singleton's SingletonState (plain integers, as the registry stores them).
class SingletonStateEnum {
public:
    static constexpr std::int32_t Undefine = 0;    // not registered
    static constexpr std::int32_t Creating = 1;    // Initialize is running
    static constexpr std::int32_t Normal = 2;      // initialised and registered
    static constexpr std::int32_t Destroying = 3;  // being torn down
};
