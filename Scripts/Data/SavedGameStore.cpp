#include "Scripts/Data/SavedGameStore.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/PlayableGame.h"
#include "engine/platform/Log.h"
#include "engine/resources/BoundedJson.h"
#include "engine/storage/Preferences.h"

namespace {

using Json = nlohmann::ordered_json;

// The most chips a list may hold before it is read; how many fit is checked once it is.
constexpr double kMostChips = 1000;
// Bytes of a chip's text at its longest: 74 of names and marks, a value of at most 11 and
// eight numbers of at most 24 each. The game's own fields take less than one chip.
constexpr std::size_t kMostChipText = 300;
// 2 atan2 of the turn's quaternion, as the game takes a chip's angle.
constexpr float kWidestAngle = 2 * std::numbers::pi_v<float>;
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// A number of a saved chip and the bounds that the reader holds it to, and the writer too.
struct ChipNumber {
    const char* name;
    float SavedChip::*field;
    float lo;
    float hi;
};

constexpr ChipNumber kChipNumbers[] = {
    {"x", &SavedChip::x, -PlayableGame::ContainerHalfWidth, PlayableGame::ContainerHalfWidth},
    {"y", &SavedChip::y, PlayableGame::ContainerFloor, PlayableGame::ContainerTop},
    {"angle", &SavedChip::angle, -kWidestAngle, kWidestAngle},
    {"vx", &SavedChip::vx, -PlayableGame::FastestChip, PlayableGame::FastestChip},
    {"vy", &SavedChip::vy, -PlayableGame::FastestChip, PlayableGame::FastestChip},
    {"spin", &SavedChip::spin, -PlayableGame::FastestTurn, PlayableGame::FastestTurn},
    {"deadTime", &SavedChip::deadTime, 0, PlayableGame::LongestOnTheLine},
};

// A whole number of a saved game and the least that the reader takes.
struct GameNumber {
    const char* name;
    std::int32_t SavedGame::*field;
    std::int64_t lo;
};

constexpr GameNumber kGameNumbers[] = {
    {"score", &SavedGame::score, 0},
    {"goalChip", &SavedGame::goalChip, 0},
    {"goalReward", &SavedGame::goalReward, kIntMin},
    {"lastMerged", &SavedGame::lastMerged, kIntMin},
};

// The whole numbers of a game's tally, none below 0; a save from before they were saved has none,
// and they read as 0.
struct TallyNumber {
    const char* name;
    std::int32_t GameTally::*field;
};

constexpr TallyNumber kTallyNumbers[] = {
    {"drops", &GameTally::drops},
    {"merges", &GameTally::merges},
    {"longestChain", &GameTally::longestChain},
    {"highestChip", &GameTally::highestChip},
};

// Seconds played, at most: over thirty years.
constexpr float kLongestPlay = 1e9f;

// Thrown by the readers below and caught in Decode, which puts its text into the reported problem.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member that is present but null is returned like any other; only an absent one throws. The
// reference points into the object, so it is good only while the document lives.
const Json& Member(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) throw Damage(std::string("\"") + name + "\" is missing");
    return *it;
}

// The library parses a whole number without a minus sign as unsigned, so that case is compared as
// unsigned: 2^63 would turn negative as a signed number. This branch does not look at lo, which
// therefore has to be 0 or less, as it is for the callers here. A number written as 5.0 is a float
// to the library and is refused.
bool IsWholeNumberIn(const Json& member, std::int64_t lo, std::int64_t hi) {
    if (member.is_number_unsigned())
        return hi >= 0 && member.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    return member.is_number_integer() && member.get<std::int64_t>() >= lo &&
           member.get<std::int64_t>() <= hi;
}

std::int32_t ReadInt(const Json& object, const char* name, std::int64_t lo = kIntMin,
                     std::int64_t hi = kIntMax) {
    const Json& member = Member(object, name);
    if (!IsWholeNumberIn(member, lo, hi))
        throw Damage(std::string("\"") + name + "\" is not a whole number from " +
                     std::to_string(lo) + " to " + std::to_string(hi) + ": " + member.dump());
    // Loses nothing as long as lo and hi lie within 32 bits, which the defaults ensure.
    return static_cast<std::int32_t>(member.get<std::int64_t>());
}

// The bounds hold the float that is kept, which a number just inside them may round past.
float ReadFloat(const Json& object, const char* name, float lo, float hi) {
    const Json& member = Member(object, name);
    const float value = member.is_number() ? member.get<float>() : 0;
    if (!member.is_number() || !(value >= lo && value <= hi))
        throw Damage(std::string("\"") + name + "\" is not a number from " + Json(lo).dump() +
                     " to " + Json(hi).dump() + ": " + member.dump());
    return value;
}

bool ReadBool(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    if (!member.is_boolean()) throw Damage(std::string("\"") + name + "\" is not true or false");
    return member.get<bool>();
}

std::int32_t ReadChipValue(const Json& object, const char* name) {
    const std::int32_t value = ReadInt(object, name);
    if (!ChipTable::Contains(value))
        throw Damage("chip value " + std::to_string(value) + " is not in the chip table");
    return value;
}

// The JSON text is written by hand into a buffer kept from one save to the next: a game is
// saved after every drop, and a document built member by member allocates for each of them.
class JsonText {
public:
    // Appends to the caller's string without clearing it; the string has to outlive the writer.
    explicit JsonText(std::string& out) : out_(out) {}

    void Open() {
        out_ += '{';
        first_ = true;
    }
    void Close() {
        out_ += '}';
        first_ = false;
    }
    JsonText& Key(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        Quote(name);
        out_ += ':';
        return *this;
    }
    void Int(std::int64_t value) { Append(value); }
    // As the JSON library writes a float: the shortest text of its double that reads back the
    // same, null for what JSON cannot hold. A zero is written unsigned: "-0" reads back as the
    // integer 0, which saved again would be another text.
    void Float(float value) {
        if (value == 0)
            Append(0);
        else if (std::isfinite(value))
            Append(static_cast<double>(value));
        else
            Null();
    }
    void OptionalFloat(const std::optional<float>& value) {
        if (value)
            Float(*value);
        else
            Null();
    }
    void Bool(bool value) { out_ += value ? "true" : "false"; }
    void Null() { out_ += "null"; }
    void Text(std::string_view text) { Quote(text); }
    void Raw(char c) { out_ += c; }
    void Separator() { out_ += ','; }

private:
    template <class Number>
    void Append(Number value) {
        // Wide enough for any 64-bit integer (20 characters) or shortest double (24), so the
        // result of to_chars needs no error check.
        char digits[32];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    void Quote(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                // Quotes and backslashes take a backslash before them.
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string& out_;
    bool first_ = true;
};

// Writes every member even when there is no value, since DecodeChip requires each name to be
// present; a resting chip has a null sinceDrop.
void EncodeChip(JsonText& json, const SavedChip& chip) {
    json.Open();
    json.Key("value").Int(chip.value);
    json.Key("x").Float(chip.x);
    json.Key("y").Float(chip.y);
    json.Key("angle").Float(chip.angle);
    json.Key("vx").Float(chip.vx);
    json.Key("vy").Float(chip.vy);
    json.Key("spin").Float(chip.spin);
    json.Key("sinceDrop").OptionalFloat(chip.sinceDrop);
    json.Key("deadTime").Float(chip.deadTime);
    json.Close();
}

SavedChip DecodeChip(const Json& json) {
    if (!json.is_object()) throw Damage("a chip is not an object");
    SavedChip chip;
    chip.value = ReadChipValue(json, "value");
    for (const ChipNumber& number : kChipNumbers)
        chip.*number.field = ReadFloat(json, number.name, number.lo, number.hi);
    if (!Member(json, "sinceDrop").is_null())
        chip.sinceDrop = ReadFloat(json, "sinceDrop", 0, PlayableGame::LongestDrop);
    return chip;
}

SavedGame DecodeGame(const Json& json) {
    SavedGame game;
    for (const GameNumber& number : kGameNumbers)
        game.*number.field = ReadInt(json, number.name, number.lo, kIntMax);
    game.continueUsed = ReadBool(json, "continueUsed");
    // Saved only by later versions: absent in the first saves, which stay readable.
    if (json.contains("bestBefore")) game.bestBefore = ReadInt(json, "bestBefore", 0, kIntMax);
    if (json.contains("newBestShown")) game.newBestShown = ReadBool(json, "newBestShown");
    if (const Json& held = Member(json, "held"); !held.is_null()) game.held = DecodeChip(held);
    if (!Member(json, "next").is_null()) game.next = ReadChipValue(json, "next");
    const Json& chips = Member(json, "chips");
    if (!chips.is_array() || chips.size() > kMostChips)
        throw Damage("\"chips\" is not a list of at most " + Json(kMostChips).dump() + " chips");
    for (const Json& chip : chips) game.chips.push_back(DecodeChip(chip));
    for (const TallyNumber& number : kTallyNumbers)
        if (json.contains(number.name))
            game.tally.*number.field = ReadInt(json, number.name, 0, kIntMax);
    if (json.contains("seconds")) game.tally.seconds = ReadFloat(json, "seconds", 0, kLongestPlay);
    return game;
}

bool Within(double value, double lo, double hi) {
    return value >= lo && value <= hi;
}

// The name of a number of the chip that the reader would refuse; nullptr when it takes them all.
const char* Unreadable(const SavedChip& chip) {
    if (!ChipTable::Contains(chip.value)) return "value";
    for (const ChipNumber& number : kChipNumbers)
        if (!Within(chip.*number.field, number.lo, number.hi)) return number.name;
    if (chip.sinceDrop && !Within(*chip.sinceDrop, 0, PlayableGame::LongestDrop))
        return "sinceDrop";
    return nullptr;
}

const char* Unreadable(const SavedGame& game) {
    for (const GameNumber& number : kGameNumbers)
        if (game.*number.field < number.lo) return number.name;
    if (game.bestBefore && *game.bestBefore < 0) return "bestBefore";
    for (const TallyNumber& number : kTallyNumbers)
        if (game.tally.*number.field < 0) return number.name;
    if (!Within(game.tally.seconds, 0, kLongestPlay)) return "seconds";
    if (game.next && !ChipTable::Contains(*game.next)) return "next";
    if (game.chips.size() > kMostChips) return "chips";
    if (const char* name = game.held ? Unreadable(*game.held) : nullptr) return name;
    for (const SavedChip& chip : game.chips)
        if (const char* name = Unreadable(chip)) return name;
    return nullptr;
}

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

// The goal table's digest as 16 hex digits, written where a save needs it: as a string it
// would not fit the string's own room and take an allocation at every save.
void WriteGoalTableHash(const InstanceData& table, char (&text)[17]) {
    // FNV-1a over every number of every record, in the table's order.
    std::uint64_t hash = 14695981039346656037ull;
    // Feeds a number in as eight bytes, lowest first, so the digest does not depend on the
    // machine's byte order.
    const auto mix = [&hash](std::int64_t number) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<std::uint64_t>(number >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    // The order of the records enters the digest, as does each record's key.
    for (const auto& [chipValue, item] : table.configData) {
        mix(chipValue);
        mix(item.goal);
        mix(item.goalMin);
        mix(item.goalMax);
        if (item.list)
            for (std::int32_t weight : *item.list) mix(weight);
        // The length closes each list, and -1 tells a record without a list from one whose list is
        // empty (0).
        mix(item.list ? static_cast<std::int64_t>(item.list->size()) : -1);
    }
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
}

// The text of the saves of play, which keeps its room from one save to the next.
std::string& SavedText() {
    // One buffer per thread: no lock is needed, but room reserved on one thread does not help
    // saves made on another.
    thread_local std::string text;
    return text;
}

std::string CurrentGoalTable() {
    return SavedGameStore::GoalTableHash(ConfigData::GetInstance()->instanceData());
}

}  // namespace

std::string SavedGameStore::Encode(const SavedGame& game, std::string_view goalTable) {
    std::string text;
    EncodeInto(text, game, goalTable);
    return text;
}

void SavedGameStore::EncodeInto(std::string& text, const SavedGame& game,
                                std::string_view goalTable) {
    text.clear();
    JsonText json(text);
    json.Open();
    json.Key("version").Int(Version);
    json.Key("goalTable").Text(goalTable);
    json.Key("score").Int(game.score);
    json.Key("goalChip").Int(game.goalChip);
    json.Key("goalReward").Int(game.goalReward);
    json.Key("lastMerged").Int(game.lastMerged);
    json.Key("continueUsed").Bool(game.continueUsed);
    if (game.bestBefore) json.Key("bestBefore").Int(*game.bestBefore);
    json.Key("newBestShown").Bool(game.newBestShown);
    if (game.held)
        EncodeChip(json.Key("held"), *game.held);
    else
        json.Key("held").Null();
    if (game.next)
        json.Key("next").Int(*game.next);
    else
        json.Key("next").Null();
    json.Key("chips").Raw('[');
    for (std::size_t i = 0; i < game.chips.size(); ++i) {
        if (i > 0) json.Separator();
        EncodeChip(json, game.chips[i]);
    }
    json.Raw(']');
    for (const TallyNumber& number : kTallyNumbers)
        json.Key(number.name).Int(game.tally.*number.field);
    json.Key("seconds").Float(game.tally.seconds);
    json.Close();
}

std::optional<SavedGame> SavedGameStore::Decode(std::string_view text, std::string_view goalTable,
                                                std::string& problem) {
    std::string parseProblem;
    const std::optional<Json> json = engine::BoundedJson::Parse<Json>(text, parseProblem);
    if (!json || !json->is_object()) {
        problem = "it is damaged (not a JSON object" +
                  (parseProblem.empty() ? std::string() : ": " + parseProblem) + ")";
        return std::nullopt;
    }
    try {
        const std::int32_t version = ReadInt(*json, "version");
        if (version != Version) {
            problem = "it is of version " + std::to_string(version) + " (this game reads version " +
                      std::to_string(Version) + ")";
            return std::nullopt;
        }
        const Json& table = Member(*json, "goalTable");
        if (!table.is_string()) throw Damage("\"goalTable\" is not a text");
        if (table.get<std::string>() != goalTable) {
            problem = "it was made with another goal table";
            return std::nullopt;
        }
        SavedGame game = DecodeGame(*json);
        if (std::string unplayable; !PlayableGame::Check(game, unplayable)) {
            problem = "no play could have made it (" + unplayable + ")";
            return std::nullopt;
        }
        return game;
    } catch (const Damage& damage) {
        problem = std::string("it is damaged (") + damage.what() + ")";
        return std::nullopt;
    }
}

std::string SavedGameStore::GoalTableHash(const InstanceData& table) {
    char text[17];
    WriteGoalTableHash(table, text);
    return text;
}

void SavedGameStore::Reserve(std::size_t chips) {
    // The held chip, and the game's own fields.
    SavedText().reserve((chips + 2) * kMostChipText);
}

void SavedGameStore::Save(const SavedGame& game) {
    // A game that would not be resumed is not written over the one before.
    if (const char* name = Unreadable(game))
        return engine::Log::Error(std::string("the game in progress is not saved: its \"") + name +
                                  "\" would not be read back");
    if (std::string problem; !PlayableGame::Check(game, problem))
        return engine::Log::Error("the game in progress is not saved: " + problem);
    std::string& text = SavedText();
    char goalTable[17];
    WriteGoalTableHash(ConfigData::GetInstance()->instanceData(), goalTable);
    EncodeInto(text, game, std::string_view(goalTable, 16));
    Store().SetString(SavedGameKey, text);
}

std::optional<SavedGame> SavedGameStore::Load() {
    // Returns before decoding, so having no save gives no warning.
    if (!Exists()) return std::nullopt;
    std::string problem;
    std::optional<SavedGame> game =
        Decode(Store().GetString(SavedGameKey), CurrentGoalTable(), problem);
    if (!game) engine::Log::Warning("the saved game is ignored: " + problem);
    return game;
}

bool SavedGameStore::Exists() {
    return Store().HasKey(SavedGameKey);
}

void SavedGameStore::Clear() {
    Store().DeleteKey(SavedGameKey);
}
