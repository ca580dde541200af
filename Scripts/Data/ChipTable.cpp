#include "Scripts/Data/ChipTable.h"

#include "Scripts/Data/ConfigItem.h"

std::optional<std::int32_t> ChipTable::StepOf(std::int32_t value) {
    for (std::size_t i = 0; i < Count; ++i)
        if (Steps[i].value == value) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

const ChipStep* ChipTable::Find(std::int32_t value) {
    const std::optional<std::int32_t> step = StepOf(value);
    return step ? &At(*step) : nullptr;
}

std::optional<ChipMerge> ChipTable::AfterMerge(std::int32_t value) {
    const std::optional<std::int32_t> step = StepOf(value);
    if (!step) return std::nullopt;
    if (*step == TopStep) return ChipMerge{value, nullptr};
    const ChipStep& grown = At(*step + 1);
    return ChipMerge{grown.value, &grown};
}

std::int32_t ChipTable::Reward(const ConfigItem& record) {
    return record.goalMin / 100;
}
