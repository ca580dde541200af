/*
 * Finds an event's name by using its value as an index, so the table must keep the enum's order.
 */
#include "Valtrane/Framework/Event/EventType.h"

#include <array>
#include <cstddef>

namespace UIEvent {

std::string_view EventTypeName(EventType type) {
    static constexpr std::array<std::string_view, 11> kNames = {
        "GoldValue",       "MoneyValue",    "SprayFinish",
        "isMouseOver",     "RecycleObject", "BirthNewItemObjectPosition",
        "CurrentGoalChip", "NatureScore",   "NatureBestScore",
        "GoalScore",       "GameOver",
    };
    // The unsigned cast turns a negative value into a huge index, so one bound check covers both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "UnknownEventType";
}

}  // namespace UIEvent
