#pragma once

#include <cstdint>
#include <string_view>

namespace UIEvent {

// The events the game and its interface exchange through the EventCenter.
enum class EventType : std::int32_t {
    GoldValue = 0,
    MoneyValue = 1,
    SprayFinish = 2,
    isMouseOver = 3,
    RecycleObject = 4,
    BirthNewItemObjectPosition = 5,
    CurrentGoalChip = 6,
    NatureScore = 7,
    NatureBestScore = 8,
    GoalScore = 9,
    GameOver = 10,
};

// The enumerator's name as written above ("GameOver", "isMouseOver"), for messages.
std::string_view EventTypeName(EventType type);

}  // namespace UIEvent
