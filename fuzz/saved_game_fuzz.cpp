// The saved game's reader on any text: it never crashes, a text it refuses says why, and a game
// it reads is one the writer takes, which saved again reads back equal, in the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/SavedGameStore.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzCheck.h"

namespace {

const std::string& GoalTable() {
    static const std::string table =
        SavedGameStore::GoalTableHash(ConfigData::GetInstance()->instanceData());
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader asks the game's tables, read from its assets with its engine running; the
    // saves go to the in-memory store that stands in for a file.
    static const engine::Engine* const running = new engine::Engine;
    (void)running;
    engine::ResourceStore::Shared().SetRoots({engine::ResourceStore::BuiltInRoot()});
    GameData::GetInstance();
    GoalTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<SavedGame> game = SavedGameStore::Decode(text, GoalTable(), problem);
    FuzzCheck(game.has_value() == problem.empty(), "a text is read, or refused with its reason");
    if (!game) return 0;
    engine::LogCapture log;
    SavedGameStore::Save(*game);
    FuzzCheck(log.Messages(engine::LogLevel::Error).empty(),
              "the writer takes every game the reader reads");
    const std::string saved = engine::Preferences::Store().GetString(SavedGameStore::SavedGameKey);
    const std::optional<SavedGame> back = SavedGameStore::Load();
    FuzzCheck(back == game, "a game read and saved again reads back equal");
    FuzzCheck(SavedGameStore::Encode(*back, GoalTable()) == saved,
              "a game read back is saved in the same text");
    SavedGameStore::Clear();
    return 0;
}
