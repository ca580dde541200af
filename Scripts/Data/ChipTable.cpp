/*
 * Works out what a merge produces and what it scores.
 */
#include "Scripts/Data/ChipTable.h"

#include "Scripts/Data/ConfigItem.h"

std::optional<ChipMerge> ChipTable::AfterMerge(std::int32_t value) {
    const std::optional<std::int32_t> step = StepOf(value);
    if (!step) return std::nullopt;
    // Two 1024 chips give 1024 and no grown step, as no row follows.
    if (*step == TopStep) return ChipMerge{value, nullptr};
    const ChipStep& grown = At(*step + 1);
    return ChipMerge{grown.value, &grown};
}

std::int32_t ChipTable::Reward(const ConfigItem& record) {
    return record.goalMin / 100;
}
