#include "tools/simulate/GameRecord.h"

#include <nlohmann/json.hpp>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameRecord, score, drops, seconds, highestChip, merges, gameOver)

std::string Serialize(const GameRecord& record) {
    return nlohmann::json(record).dump();
}

std::optional<GameRecord> ParseGameRecord(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    try {
        return json.get<GameRecord>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
