/*
 * Writes a replay as text and reads it back, one item a line: a keyword, one space, then the rest
 * of the line as its value. Parse cuts the text into lines, wants the heading first and hands each
 * later line to ReadLine, which stores what it finds in the Replay. After the heading the lines
 * may come in another order than ToText writes; store lines add up. Conditions that span several
 * lines are checked once all are read.
 */
#include "Valtrane/Framework/Tool/Replay.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace {

// The word after `key ` on a line that begins so, or nullopt.
std::optional<std::string_view> After(std::string_view line, std::string_view key) {
    // The size test comes before the index, so a bare "seed" is no match rather than a read past
    // the end. The space keeps "seeds 5" from passing as "seed".
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

template <class T>
bool ReadNumber(std::string_view word, T& value) {
    // The whole word must be the number: "12x" stops early and fails, as do an empty word, a
    // leading space and a value too large for T. After a false result, value may still have
    // changed.
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    return problem == std::errc() && end == word.data() + word.size();
}

bool ReadScreen(std::string_view words, int& width, int& height) {
    const std::size_t space = words.find(' ');
    return space != std::string_view::npos && ReadNumber(words.substr(0, space), width) &&
           ReadNumber(words.substr(space + 1), height) && width >= 16 && height >= 16 &&
           width <= 8192 && height <= 8192;
}

bool ReadStoreEntry(std::string_view words, std::pair<std::string, std::string>& entry) {
    const std::size_t space = words.find(' ');
    if (space == std::string_view::npos || space == 0) return false;
    // With exceptions off, bad JSON gives a discarded value, which is neither string nor integer,
    // so the next test refuses it along with 1.5, true and objects.
    const nlohmann::json value = nlohmann::json::parse(words.substr(space + 1), nullptr, false);
    if (!value.is_string() && !value.is_number_integer()) return false;
    entry = {std::string(words.substr(0, space)), value.dump()};
    return true;
}

// What one line gives; false when it is not one a replay has.
bool ReadLine(std::string_view line, Replay& replay, std::string& error) {
    if (auto v = After(line, "version")) return replay.version = *v, true;
    if (auto v = After(line, "goals")) return replay.goals = *v, true;
    if (auto v = After(line, "seed")) {
        std::uint64_t seed = 0;
        if (*v == "default") return true;
        if (!ReadNumber(*v, seed)) return false;
        replay.seed = seed;
        return true;
    }
    if (auto v = After(line, "screen")) return ReadScreen(*v, replay.width, replay.height);
    if (auto v = After(line, "frames")) {
        long long frames = 0;
        if (!ReadNumber(*v, frames) || frames < 0) return false;
        replay.frames = frames;
        return true;
    }
    if (auto v = After(line, "from")) {
        // Not compared with the input's length here, because the input line may come later; Parse
        // does it at the end.
        std::uint32_t tick = 0;
        if (!ReadNumber(*v, tick)) return false;
        replay.from = tick;
        return true;
    }
    if (auto v = After(line, "store")) {
        std::pair<std::string, std::string> entry;
        if (!ReadStoreEntry(*v, entry)) return false;
        replay.store.push_back(std::move(entry));
        return true;
    }
    if (auto v = After(line, "input")) {
        // A message left in error by FromText is kept; Parse puts in its own only when error is
        // still empty.
        std::optional<engine::InputTimeline> input = engine::InputTimeline::FromText(*v, error);
        if (!input) return false;
        replay.input = std::move(*input);
        return true;
    }
    return false;
}

}  // namespace

std::string Replay::ToText() const {
    std::string text = std::string(kHeading) + "\n";
    text += "version " + version + "\n";
    text += "goals " + goals + "\n";
    text += "seed " + (seed ? std::to_string(*seed) : std::string("default")) + "\n";
    text += "screen " + std::to_string(width) + " " + std::to_string(height) + "\n";
    if (frames) text += "frames " + std::to_string(*frames) + "\n";
    if (from) text += "from " + std::to_string(*from) + "\n";
    // The value is already JSON text and goes out unchanged. A key must hold no space, since
    // reading ends the key at the first one.
    for (const auto& [key, value] : store) text += "store " + key + " " + value + "\n";
    return text + "input " + input.ToText() + "\n";
}

std::optional<Replay> Replay::Parse(std::string_view text, std::string& error) {
    Replay replay;
    bool headed = false;
    bool hasInput = false;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line feed ends at the text's size; start then passes the size and
        // the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        if (!headed) {
            if (line != kHeading) {
                error = "not a replay (its first line is not \"" + std::string(kHeading) + "\")";
                return std::nullopt;
            }
            headed = true;
            continue;
        }
        if (!ReadLine(line, replay, error)) {
            if (error.empty())
                error = "cannot read the line \"" + std::string(line.substr(0, 60)) + "\"";
            return std::nullopt;
        }
        hasInput = hasInput || line.starts_with("input ");
    }
    // A width of 0 means no screen line came, as ReadScreen accepts nothing below 16. A from equal
    // to the input's ticks passes: with 600 ticks, 600 is accepted and 601 is not.
    if (!headed || !hasInput || replay.version.empty() || replay.goals.empty() ||
        replay.width == 0 || (replay.from && *replay.from > replay.input.ticks)) {
        error = "a replay needs its version, goals, screen and input lines, and a from within them";
        return std::nullopt;
    }
    return replay;
}
