/*
 * Plays a batch of games with a bot and prints one summary of them all. An optional goal table is
 * checked and copied into a temporary resource folder first; then each game runs through PlayGame
 * in a worker process and comes back as serialized text. That text is parsed into records here,
 * and the summary is made only when every record is readable. The temporary folder lives as long
 * as RunSimulation, so it outlasts the games that read it.
 */
#include "app/SimulateCommand.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Scripts/Data/Replays.h"
#include "app/Game.h"
#include "app/ReplayFile.h"
#include "engine/platform/Log.h"
#include "engine/resources/BoundedJson.h"
#include "tools/simulate/SimulatedGame.h"
#include "tools/simulate/SimulationSummary.h"
#include "tools/simulate/WorkerProcesses.h"

namespace {

namespace fs = std::filesystem;

// The seed depends on the game's number and not on the worker that plays it: seed 7 and game 2
// give 7000021 + 2 = 7000023. Large seeds wrap around, which is well defined for unsigned numbers.
std::uint64_t GameSeed(std::uint64_t seed, int game) {
    return seed * 1000003u + static_cast<std::uint64_t>(game);
}

// A resource folder, searched first, that holds the goal table as Data/config.json; removed
// with the object.
class GoalTableFolder {
public:
    GoalTableFolder() = default;
    // Not copyable, because each copy's destructor would remove the same folder.
    GoalTableFolder(const GoalTableFolder&) = delete;
    GoalTableFolder& operator=(const GoalTableFolder&) = delete;
    ~GoalTableFolder() {
        std::error_code ignored;
        // The root stays empty until a folder has been made, so a failed Fill removes nothing. The
        // error code keeps remove_all from throwing out of a destructor.
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }

    // A message for a table that cannot be used; empty when the folder holds it.
    std::string Fill(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
        // is reported as unreadable too.
        if (!(in && text << in.rdbuf())) return "--config cannot read '" + file + "'";
        std::string problem;
        if (!engine::BoundedJson::Parse(text.str(), problem))
            return "--config '" + file + "' is not JSON the game can read: " + problem;
        std::string pattern = (fs::temp_directory_path() / "tumbrelix-simulate-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and the
        // pattern then holds the real path.
        if (!mkdtemp(pattern.data())) return "no temporary folder for the goal table";
        root_ = pattern;
        fs::create_directories(root_ / "Data");
        std::ofstream(root_ / "Data" / "config.json", std::ios::binary) << text.str();
        return {};
    }

    // Empty when no goal table was given, which PlayGame takes as a sign to leave the resources
    // option alone.
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// Used both for playing and for the summary's setup, so the limits reported are the ones played
// with.
PlayLimits LimitsOf(const SimulateOptions& options) {
    PlayLimits limits;
    limits.maxDrops = options.maxDrops;
    limits.continues = options.continues;
    return limits;
}

int WorkerCount(const SimulateOptions& options) {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one. There
    // are never more workers than games: 8 cores and 3 games give 3.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::min(options.threads.value_or(cores), options.games);
}

// One game in a worker process: the real game, headless, with a store in memory only.
std::string PlayGame(const SimulateOptions& options, const fs::path& goalTable, int game) {
    Options run;
    run.headless = true;
    run.store = "";
    run.seed = GameSeed(options.seed, game);
    if (!goalTable.empty()) run.resources = goalTable.string();
    if (!StartGame(run)) throw std::runtime_error("the engine did not start");
    Replays::StartRecording(run.seed);
    // The bot gets the same seed as the game, so one number fixes both.
    const std::unique_ptr<DropBot> bot = DropBot::Make(options.bot, *run.seed);
    const GameRecord record = PlaySimulatedGame(*bot, LimitsOf(options));
    if (options.replays) {
        const fs::path path =
            fs::path(*options.replays) / ("game-" + std::to_string(game) + ".replay");
        if (!ReplayFile::Write(path.string(), Replays::Recorded()))
            throw std::runtime_error("the replay " + path.string() + " could not be written");
    }
    StopGame();
    return Serialize(record);
}

// In a log, integer division finds the tenths: of 25 games, the 3rd prints (30/25 = 1 after 20/25
// = 0) and the 4th does not (40/25 is still 1).
void ShowProgress(int done, int games) {
    // A terminal gets one line that counts up; a log gets the count at every tenth.
    if (isatty(STDERR_FILENO)) {
        std::cerr << "\r" << done << "/" << games << " games" << (done == games ? "\n" : "")
                  << std::flush;
    } else if (done == games || done * 10 / games != (done - 1) * 10 / games) {
        std::cerr << done << "/" << games << " games" << std::endl;
    }
}

}  // namespace

int RunSimulation(const SimulateOptions& options) {
    GoalTableFolder goalTable;
    if (options.config) {
        if (std::string error = goalTable.Fill(*options.config); !error.empty()) {
            std::cerr << "tumbrelix: " << engine::Log::Printable(error) << "\n";
            return 2;
        }
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    const WorkerRun run = RunInWorkerProcesses(
        options.games, WorkerCount(options),
        [&](int game) { return PlayGame(options, goalTable.Root(), game); },
        [&](int done) { ShowProgress(done, options.games); });
    if (!run.error.empty()) {
        std::cerr << "tumbrelix: simulate: " << engine::Log::Printable(run.error) << "\n";
        return 1;
    }
    std::vector<GameRecord> games;
    // One unreadable record fails the whole run, so a summary never covers just some of the games.
    for (const std::string& output : run.outputs) {
        std::optional<GameRecord> record = ParseGameRecord(output);
        if (!record) {
            std::cerr << "tumbrelix: simulate: a worker sent an unreadable record\n";
            return 1;
        }
        games.push_back(std::move(*record));
    }
    const SimulationSetup setup{options.seed, std::string(NameOf(options.bot)), LimitsOf(options)};
    std::cout << SimulationSummary(setup, games) << std::endl;
    return 0;
}
