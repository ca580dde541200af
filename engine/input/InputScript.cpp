/*
 * Turns the text of an input script into a sorted list of steps, or into one error. Load reads a
 * file and hands its text to Parse, which cuts it into lines; ReadStep then takes a line's words
 * from the left: when, action, place. The readers fill the ScriptStep they are given and return an
 * error text, empty when all is well. The first bad line ends the parse, so a caller gets the
 * whole script or nothing.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/internal/ScriptTargets.h"

namespace engine {
namespace {

// Parse cuts only at \n, so the \r of a CRLF line end has to go as a blank.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

// The first word of the text, which loses it and the blanks after it.
std::string_view TakeWord(std::string_view& text) {
    // With no blank left, find_first_of gives npos and min turns it into the size. The text must
    // not start with a blank, or the word comes out empty.
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    const std::string_view word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

template <class T>
bool ReadNumber(std::string_view word, T& to) {
    // The number must fill the word: "12px" is refused, and so is "1.5" for a whole number,
    // because reading stops before the end.
    const char* end = word.data() + word.size();
    auto [stop, problem] = std::from_chars(word.data(), end, to);
    return problem == std::errc() && stop == end;
}

std::optional<ScriptAction> ActionNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, ScriptAction>, 5> actions = {{
        {"down", ScriptAction::Down},
        {"move", ScriptAction::Move},
        {"up", ScriptAction::Up},
        {"tap", ScriptAction::Tap},
        {"back", ScriptAction::Back},
    }};
    for (const auto& [word, action] : actions)
        if (word == name) return action;
    return std::nullopt;
}

// Two numbers are a point; a target is anything else that is not only numbers.
std::string ReadPlace(std::string_view rest, ScriptStep& step) {
    if (rest.empty()) return "a target or X Y is missing";
    std::vector<float> numbers;
    for (std::string_view words = rest; !words.empty();) {
        float number = 0;
        // One word that is no number makes the whole rest a target, blanks included: "Door 2" is a
        // target, "10 20" a point and "10 20 30" an error.
        if (!ReadNumber(TakeWord(words), number)) {
            step.target = std::string(rest);
            return {};
        }
        numbers.push_back(number);
    }
    if (numbers.size() != 2) return "a point needs exactly X and Y";
    step.point = Vec2(numbers[0], numbers[1]);
    return {};
}

// What is wrong with the line, or nothing.
std::string ReadWhen(std::string_view when, ScriptStep& step) {
    if (!when.empty() && when.front() == '@') {
        double seconds = -1;
        // A plain seconds < 0 would let nan through, which from_chars reads as a number.
        if (!ReadNumber(when.substr(1), seconds) || !(seconds >= 0))
            return "the time must be @ and seconds from 0, not \"" + std::string(when) + "\"";
        step.at = seconds;
        return {};
    }
    if (!ReadNumber(when, step.frame) || step.frame < 1)
        return "the frame must be a whole number from 1, not \"" + std::string(when) + "\"";
    return {};
}

std::string ReadStep(std::string_view line, ScriptStep& step) {
    if (std::string problem = ReadWhen(TakeWord(line), step); !problem.empty()) return problem;
    const std::string_view action = TakeWord(line);
    const std::optional<ScriptAction> known = ActionNamed(action);
    if (!known)
        return "unknown action \"" + std::string(action) + "\" (down, move, up, tap or back)";
    step.action = *known;
    if (step.action == ScriptAction::Back)
        return line.empty() ? std::string() : "back takes no target or point";
    return ReadPlace(line, step);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    int number = 0;
    // With <=, an empty text still passes as one blank line and gives a script without steps. The
    // count also goes up on skipped lines, so errors name the line as it stands in the text.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        ScriptStep step;
        step.line = number + 1;
        if (std::string problem = ReadStep(line, step); !problem.empty()) {
            error = "line " + std::to_string(step.line) + ": " + problem;
            return std::nullopt;
        }
        script.steps_.push_back(std::move(step));
    }
    // The player walks the numbered and the timed steps with a cursor each, so the two must not
    // mix. A stable sort keeps a down written before an up at the same frame ahead of it.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) {
                         if (a.at.has_value() != b.at.has_value()) return !a.at.has_value();
                         return a.at ? *a.at < *b.at : a.frame < b.frame;
                     });
    script.framed_ = static_cast<std::size_t>(std::count_if(
        script.steps_.begin(), script.steps_.end(), [](const ScriptStep& s) { return !s.at; }));
    return script;
}

std::optional<Vec2> InputScript::TargetPoint(std::string_view target) {
    const SceneObject* object = FindScriptTarget(target);
    if (!object) return std::nullopt;
    return ScreenCentreOf(*object);
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // The file is read as bytes, line ends and all; an empty one gives Parse an empty string,
    // which is no error.
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace engine
