#include "app/ReplayFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"

namespace {

// What decides a game in the store: the best score (and so the closing line's), the last
// merged value (the weights of the next chips), the mode and the game to resume.
struct StoreKey {
    const char* key;
    bool integer;
};
const StoreKey kGameKeys[] = {{"BestScoreKey", true},
                              {"TotalChipValueKey", true},
                              {"IsNatureKey", false},
                              {"SavedGameKey", false}};

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::vector<std::pair<std::string, std::string>> recordedStore;
int recordedWidth = 0;
int recordedHeight = 0;

std::vector<std::pair<std::string, std::string>> GameKeysOfStore() {
    std::vector<std::pair<std::string, std::string>> entries;
    engine::KeyValueStore& store = engine::Preferences::Store();
    for (const StoreKey& key : kGameKeys) {
        if (!store.HasKey(key.key)) continue;
        const nlohmann::json value = key.integer ? nlohmann::json(store.GetInt(key.key))
                                                 : nlohmann::json(store.GetString(key.key));
        entries.emplace_back(key.key, value.dump());
    }
    return entries;
}

void PutIntoStore(const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::Preferences::Use(engine::KeyValueStore::InMemory());
    engine::KeyValueStore& store = engine::Preferences::Store();
    for (const auto& [key, text] : entries) {
        const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        if (value.is_number_integer())
            store.SetInt(key, value.get<std::int32_t>());
        else if (value.is_string())
            store.SetString(key, value.get<std::string>());
    }
}

}  // namespace

std::optional<Replay> ReplayFile::Read(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    std::optional<Replay> replay = Replay::Parse(text.str(), error);
    if (!replay) error = path + ": damaged replay: " + error;
    return replay;
}

Options ReplayFile::OptionsFor(const Replay& replay, const Options& asked) {
    Options options = asked;
    options.seed = replay.seed;
    options.width = replay.width;
    options.height = replay.height;
    options.script.reset();
    options.store = std::string();
    return options;
}

bool ReplayFile::Start(const Replay& replay, std::string& error) {
    if (replay.version != TUMBRELIX_VERSION) {
        error = "recorded by version " + replay.version + ", this is " + TUMBRELIX_VERSION;
        return false;
    }
    if (replay.goals != GoalsHash()) {
        error = "recorded with another goal table";
        return false;
    }
    PutIntoStore(replay.store);
    engine::Input::PlayTimeline(replay.input);
    return true;
}

void ReplayFile::StartRecording() {
    recordedStore = GameKeysOfStore();
    recordedWidth = engine::Input::ScreenWidth();
    recordedHeight = engine::Input::ScreenHeight();
    engine::Input::StartRecording();
}

Replay ReplayFile::Recorded(const Options& options) {
    Replay replay;
    replay.version = TUMBRELIX_VERSION;
    replay.goals = GoalsHash();
    replay.seed = options.seed;
    replay.width = recordedWidth;
    replay.height = recordedHeight;
    if (options.headless) replay.frames = options.frames;
    replay.store = recordedStore;
    replay.input = engine::Input::Recording();
    return replay;
}

bool ReplayFile::WriteRecording(const std::string& path, const Options& options) {
    const std::string text = Recorded(options).ToText();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.flush();
    if (file) return true;
    engine::Log::Error("the replay could not be written to " + path);
    return false;
}

std::string ReplayFile::GoalsHash() {
    const std::optional<std::string> text = engine::ResourceStore::Shared().LoadText("Data/config");
    if (!text) return {};
    std::uint64_t hash = kFnvOffset;
    for (const unsigned char byte : *text) hash = (hash ^ byte) * kFnvPrime;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
