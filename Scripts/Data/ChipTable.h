#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct ConfigItem;

// One step of the chip table.
struct ChipStep {
    std::int32_t value;       // the chip's value, written on it
    std::int32_t size;        // diameter in layout units; the collider's radius is half of it
    std::string_view icon;    // the theme atlas's sprite with the number drawn in
    std::string_view body;    // the sprite without it, under an upright number
    std::string_view weight;  // the goal table's member that holds this step's weight
};

// What follows a merge of two chips of one value.
struct ChipMerge {
    std::int32_t merged;    // the value the merge is remembered by (the last merged value)
    const ChipStep* grown;  // the step the dropped chip becomes; nullptr at the top
};

// The chip table: every fact of a kind of chip, a row a step from the smallest value up, and
// every lookup between a value and its step. A new kind of chip is a new row here (and its
// art and goal records); nothing else in the game counts or names the steps.
class ChipTable {
public:
    static constexpr auto Steps = std::to_array<ChipStep>({
        {2, 85, "2", "body_2", "2"},
        {4, 85, "4", "body_4", "4"},
        {8, 90, "8", "body_8", "8"},
        {16, 95, "16", "body_16", "16"},
        {32, 100, "32", "body_32", "32"},
        {64, 100, "64", "body_64", "64"},
        {128, 120, "128", "body_128", "128"},
        {256, 130, "256", "body_256", "256"},
        {512, 140, "512", "body_512", "512"},
        {1024, 150, "1024", "body_1024", "1024"},
    });
    static constexpr std::size_t Count = Steps.size();
    static constexpr std::int32_t TopStep = static_cast<std::int32_t>(Count) - 1;

    // The row of a step; `step` must be one (0 to TopStep).
    static const ChipStep& At(std::int32_t step) { return Steps[static_cast<std::size_t>(step)]; }
    // The step of a value; none for a value that is no chip's. In the header, as every save
    // looks up each chip's size.
    static constexpr std::optional<std::int32_t> StepOf(std::int32_t value) {
        for (std::size_t i = 0; i < Count; ++i)
            if (Steps[i].value == value) return static_cast<std::int32_t>(i);
        return std::nullopt;
    }
    // The row of a value; nullptr for a value that is no chip's.
    static constexpr const ChipStep* Find(std::int32_t value) {
        const std::optional<std::int32_t> step = StepOf(value);
        return step ? &Steps[static_cast<std::size_t>(*step)] : nullptr;
    }
    static constexpr bool Contains(std::int32_t value) { return Find(value) != nullptr; }
    // What a merge of two chips of `value` makes: the next step's value, or at the top the top
    // value again with nothing to grow into. None for a value that is no chip's.
    static std::optional<ChipMerge> AfterMerge(std::int32_t value);
    // The score a merge earns by the goal record of its value: the record's hundredths,
    // truncated toward zero (250 gives 2, -150 gives -1).
    static std::int32_t Reward(const ConfigItem& record);
};
