/*
 * Turns a game record into compact JSON and back, answering unusable text with nullopt instead of
 * an exception.
 */
#include "tools/simulate/GameRecord.h"

#include <nlohmann/json.hpp>

#include "engine/resources/BoundedJson.h"

// A field left out of this list is neither written nor read; a listed key missing from the text
// makes get throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameRecord, score, drops, seconds, highestChip, merges, gameOver,
                                   continues, dropsAfterContinue, escaped, limit)

std::string Serialize(const GameRecord& record) {
    return nlohmann::json(record).dump();
}

std::optional<GameRecord> ParseGameRecord(std::string_view text) {
    std::string problem;
    const std::optional<nlohmann::json> json = engine::BoundedJson::Parse(text, problem);
    if (!json) return std::nullopt;
    try {
        return json->get<GameRecord>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
