/*
 * Keeps the player's lifetime figures as separate entries of the preferences store, with no copy
 * in memory. Every change reads the current entry, works out the new value and writes it back, so
 * the readers' rule that damage counts as empty also decides what an update builds on. Scores pass
 * through a comma-separated text that is parsed strictly on the way in.
 */
#include "Scripts/Data/PlayerRecordStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "Scripts/Data/ChipTable.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"

namespace {

// Passed as the default of GetInt, it sets an absent entry apart from a stored negative count such
// as -3, which earns a warning here.
constexpr std::int32_t kUnreadable = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

void WarnDamaged(const std::string& key, const std::string& held, const char* wanted) {
    engine::Log::Warning("'" + key + "' in the player's store holds '" + held + "', which is no " +
                         wanted + "; it reads as empty");
}

// A count of the record: 0 when absent or damaged (the store names a value of another kind).
std::int32_t ReadCount(const std::string& key) {
    const std::int32_t count = Store().GetInt(key, kUnreadable);
    if (count >= 0) return count;
    if (count != kUnreadable) WarnDamaged(key, std::to_string(count), "count");
    return 0;
}

std::int32_t ReadHighestChip() {
    const std::int32_t chip = Store().GetInt(PlayerRecordStore::HighestChipKey, 0);
    // 0 stands for no merge yet and is accepted without being a chip value.
    if (chip == 0 || ChipTable::Contains(chip)) return chip;
    if (chip != kUnreadable)
        WarnDamaged(PlayerRecordStore::HighestChipKey, std::to_string(chip), "chip value");
    return 0;
}

std::optional<std::vector<std::int32_t>> ParseScores(const std::string& text) {
    std::vector<std::int32_t> scores;
    if (text.empty()) return scores;
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        std::int32_t score = 0;
        const auto [next, error] = std::from_chars(at, end, score);
        // The error is tested first because `at` may equal `end`, as after the comma of "12,", and
        // must not be read then. from_chars accepts a minus sign, hence the explicit refusal; a
        // number too big for 32 bits is an error too.
        if (error != std::errc() || next == at || *at == '-' || *at == '+') return std::nullopt;
        scores.push_back(score);
        // Checked inside the loop, so an overlong text is given up at its 21st score.
        if (scores.size() > PlayerRecord::LastScoresKept) return std::nullopt;
        if (next == end) return scores;
        if (*next != ',') return std::nullopt;
        at = next + 1;
    }
}

std::vector<std::int32_t> ReadScores() {
    const std::string& key = PlayerRecordStore::LastScoresKey;
    if (!Store().HasKey(key)) return {};
    // ScoresText writes digits and commas, so this default cannot be mistaken for a list it made.
    const std::string text = Store().GetString(key, "\x01");
    // A number under the key is not the text of one.
    if (text == "\x01") return {};
    if (std::optional<std::vector<std::int32_t>> scores = ParseScores(text)) return *scores;
    WarnDamaged(key, text, "list of scores (at most 20 whole numbers from 0, apart by commas)");
    return {};
}

std::string ScoresText(const std::vector<std::int32_t>& scores) {
    std::string text;
    for (std::int32_t score : scores) {
        if (!text.empty()) text += ',';
        text += std::to_string(score);
    }
    return text;
}

std::int32_t OneMore(std::int32_t count) {
    // Stays at 2147483647, since adding to it would overflow a signed integer.
    return count < kMost ? count + 1 : count;
}

}  // namespace

PlayerRecord PlayerRecordStore::Load() {
    // Filled by position: the first three fields share a type, so a changed order would still
    // compile and swap figures.
    return PlayerRecord{ReadCount(GamesPlayedKey), ReadHighestChip(), ReadCount(TotalMergesKey),
                        ReadScores()};
}

void PlayerRecordStore::AddGame(std::int32_t score) {
    std::vector<std::int32_t> scores = ReadScores();
    scores.push_back(std::max(score, 0));
    // With 20 scores held, the new one makes 21 and the erase drops the single oldest.
    if (scores.size() > PlayerRecord::LastScoresKept)
        scores.erase(scores.begin(),
                     scores.end() - static_cast<std::ptrdiff_t>(PlayerRecord::LastScoresKept));
    Store().SetString(LastScoresKey, ScoresText(scores));
    Store().SetInt(GamesPlayedKey, OneMore(ReadCount(GamesPlayedKey)));
}

void PlayerRecordStore::AddMerge(std::int32_t chipValue) {
    Store().SetInt(TotalMergesKey, OneMore(ReadCount(TotalMergesKey)));
    // The entry only rises; a damaged one reads as 0, so any positive chip value of the table
    // replaces it.
    if (ChipTable::Contains(chipValue) && chipValue > ReadHighestChip())
        Store().SetInt(HighestChipKey, chipValue);
}

void PlayerRecordStore::Clear() {
    for (const std::string* key :
         {&GamesPlayedKey, &HighestChipKey, &TotalMergesKey, &LastScoresKey})
        Store().DeleteKey(*key);
}
