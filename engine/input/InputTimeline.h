#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One piece of input as a tick took it (see FrameLoop): a pointer going down, moving or up, or
// the back key.
struct InputEvent {
    enum class Kind : std::uint8_t { Down, Move, Up, Back };
    std::uint32_t tick = 0;  // ticks after the timeline's first, which is 0
    Kind kind = Kind::Down;
    std::uint8_t source = 0;  // the platform's kind of pointer: mouse, finger, script
    std::int64_t sourceId = 0;
    Vec2 position{0, 0};  // screen pixels; 0 for the back key
};

// The input of a run, tick by tick, in the order the ticks took it: with the same start, the
// same ticks give the same game. `ticks` is how many ticks the timeline covers.
struct InputTimeline {
    std::vector<InputEvent> events;
    std::uint32_t ticks = 0;

    // A compact text: one word an event, "<ticks since the last>" then d, m, u or b, then the
    // source and its id in brackets when they are not the last event's, then the place as
    // "x,y", leaving out what is as the source's last place had it. Floats are written in the
    // shortest form that reads back to the same bits.
    std::string ToText() const;
    // The timeline, or nullopt with an error naming the word that is wrong.
    static std::optional<InputTimeline> FromText(std::string_view text, std::string& error);
};

}  // namespace engine
