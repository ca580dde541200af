/*
 * Selects the kind of vibration that Util::Vibrate is asked for.
 */
#pragma once

#include <cstdint>

enum class VibrateType : std::int32_t { Custom = 0, Short = 1, Long = 2 };
