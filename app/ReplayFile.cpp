/*
 * Moves replays between disk and the game, and derives the options a playback starts with. Reading
 * hands its failure back as text, while writing logs its own and returns false.
 */
#include "app/ReplayFile.h"

#include <fstream>

#include "Scripts/Data/Replays.h"
#include "Valtrane/Framework/Extensions/TextFile.h"
#include "engine/platform/Log.h"

std::optional<Replay> ReplayFile::Read(const std::string& path, std::string& error) {
    const std::optional<std::string> text = TextFile::ReadAll(path);
    if (!text) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    std::optional<Replay> replay = Replay::Parse(*text, error);
    // The right side still holds the parser's message, so the path goes in front of it.
    if (!replay) error = path + ": damaged replay: " + error;
    return replay;
}

bool ReplayFile::WriteRecording(const std::string& path, const Options& options) {
    return Write(path, Replays::Recorded(options.headless ? options.frames : std::nullopt));
}

bool ReplayFile::Write(const std::string& path, const Replay& replay) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << replay.ToText();
    // Pushes the buffered text out first, so that a failed write shows in the test below.
    file.flush();
    if (file) return true;
    engine::Log::Error("the replay could not be written to " + path);
    return false;
}

Options ReplayFile::OptionsFor(const Replay& replay, const Options& asked) {
    Options options = asked;
    options.seed = replay.seed;
    options.width = replay.width;
    options.height = replay.height;
    options.script.reset();
    options.record.reset();
    // Set rather than reset: with no value, ConfigureEngine would fall back to the default path.
    options.store = std::string();
    return options;
}
