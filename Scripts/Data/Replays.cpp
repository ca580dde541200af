/*
 * Captures the state a run starts from and joins it with the recorded input into a Replay, which
 * can be saved, checked and played back. StartRecording takes the snapshot that Recorded later
 * reads, so it has to come before the game changes the store. Playback goes the other way: Play
 * tests version and goal table, swaps in a store built from the replay and hands its input to the
 * engine. The snapshot and the request to watch live in function-local statics, shared by the
 * whole program.
 */
#include "Scripts/Data/Replays.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/SavedGameStore.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"

namespace {

// What decides a game in the store: the best score (and so the closing line's), the last
// merged value (the weights of the next chips), the mode and the game to resume.
struct StoreKey {
    const char* key;
    bool integer;
};
// The flag picks GetInt or GetString, so it must match the kind the entry is written as.
// BestReplayKey is not listed, which keeps a replay from carrying an earlier one inside it.
constexpr StoreKey kGameKeys[] = {{"BestScoreKey", true},
                                  {"TotalChipValueKey", true},
                                  {"IsNatureKey", false},
                                  {"SavedGameKey", false}};

struct RecordingStart {
    std::vector<std::pair<std::string, std::string>> store;
    std::optional<std::uint64_t> seed;
    int width = 0;
    int height = 0;
};

std::optional<RecordingStart>& Started() {
    static std::optional<RecordingStart> started;
    return started;
}

std::optional<Replay>& AskedToWatch() {
    static std::optional<Replay> asked;
    return asked;
}

std::vector<std::pair<std::string, std::string>> GameKeysOfStore() {
    std::vector<std::pair<std::string, std::string>> entries;
    engine::KeyValueStore& store = engine::Preferences::Store();
    for (const StoreKey& key : kGameKeys) {
        // An absent key is left out, so it is absent in playback as well and not set to a default.
        if (!store.HasKey(key.key)) continue;
        const nlohmann::json value = key.integer ? nlohmann::json(store.GetInt(key.key))
                                                 : nlohmann::json(store.GetString(key.key));
        // As JSON text the kind survives: the integer 128 becomes 128, the string becomes "128"
        // with its quotes. UseStoreOf tells them apart by this.
        entries.emplace_back(key.key, value.dump());
    }
    return entries;
}

// The replay's store, in memory: watching a replay never touches the player's.
void UseStoreOf(const Replay& replay) {
    // Has to precede Store() below, or the entries would be written into the store in use before.
    engine::Preferences::Use(engine::KeyValueStore::InMemory());
    engine::KeyValueStore& store = engine::Preferences::Store();
    for (const auto& [key, text] : replay.store) {
        // With exceptions off, bad text gives a discarded value, which is neither integer nor
        // string, so that entry is skipped.
        const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        if (value.is_number_integer())
            store.SetInt(key, value.get<std::int32_t>());
        else if (value.is_string())
            store.SetString(key, value.get<std::string>());
    }
}

}  // namespace

void Replays::StartRecording(std::optional<std::uint64_t> seed) {
    // Calling this again replaces the earlier snapshot.
    Started() = RecordingStart{GameKeysOfStore(), seed, engine::Input::ScreenWidth(),
                               engine::Input::ScreenHeight()};
    engine::Input::StartRecording();
}

bool Replays::Recording() {
    return Started().has_value();
}

Replay Replays::Recorded(std::optional<long long> frames) {
    Replay replay;
    replay.version = TUMBRELIX_VERSION;
    replay.goals = GoalsHash();
    // Without a recording, the seed, screen and store keep the defaults of Replay.
    if (const std::optional<RecordingStart>& start = Started()) {
        replay.seed = start->seed;
        replay.width = start->width;
        replay.height = start->height;
        replay.store = start->store;
    }
    replay.frames = frames;
    replay.input = engine::Input::Recording();
    return replay;
}

std::uint32_t Replays::Now() {
    return Recording() ? engine::Input::Recording().ticks : 0;
}

std::string Replays::WhyUnplayable(const Replay& replay) {
    if (replay.version != TUMBRELIX_VERSION)
        return "recorded by version " + replay.version + ", this is " + TUMBRELIX_VERSION;
    if (replay.goals != GoalsHash()) return "recorded with another goal table";
    return {};
}

bool Replays::Play(const Replay& replay, std::string& error) {
    // Checked before anything is switched, so a refused replay leaves both store and input as they
    // were.
    error = WhyUnplayable(replay);
    if (!error.empty()) return false;
    UseStoreOf(replay);
    engine::Input::PlayTimeline(replay.input);
    return true;
}

void Replays::SaveBest(std::uint32_t from) {
    // Without a snapshot the run could not be repeated, so the replay saved before stays.
    if (!Recording()) return;
    Replay best = Recorded();
    best.from = from;
    engine::Preferences::Store().SetString(BestReplayKey, best.ToText());
}

std::optional<Replay> Replays::Best() {
    const engine::KeyValueStore& store = engine::Preferences::Store();
    // No saved replay is normal and silent; one that does not parse gives a warning, and both
    // return nullopt. Version and goal table are not compared here but in Play.
    if (!store.HasKey(BestReplayKey)) return std::nullopt;
    std::string error;
    std::optional<Replay> best = Replay::Parse(store.GetString(BestReplayKey), error);
    if (!best) engine::Log::Warning("the best game's replay is damaged: " + error);
    return best;
}

void Replays::AskToWatch(Replay replay) {
    // A second request replaces one not yet taken.
    AskedToWatch() = std::move(replay);
}

std::optional<Replay> Replays::TakeAskedToWatch() {
    // The exchange empties the slot, so a request is handed out once; merely moving from the
    // optional would leave it engaged.
    return std::exchange(AskedToWatch(), std::nullopt);
}

std::string Replays::GoalsHash() {
    return SavedGameStore::GoalTableHash(ConfigData::GetInstance()->instanceData());
}
