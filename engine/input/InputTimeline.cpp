/*
 * Writes a recorded run of input as one line of words and reads it back. Both directions walk the
 * events in order and carry the same state along: the last tick, the last source and the last
 * place of each source. A word holds only what differs from that state, so it has no meaning
 * without the words before it, and a change to how one side updates the state must be made on the
 * other too.
 */
#include "engine/input/InputTimeline.h"

#include <charconv>
#include <map>
#include <utility>

namespace engine {
namespace {

// Indexed by the value of InputEvent::Kind, so the letters must keep the order of that enum;
// KindOf turns the index back into the kind.
constexpr char kKindLetters[] = {'d', 'm', 'u', 'b'};

using SourceKey = std::pair<std::uint8_t, std::int64_t>;

// The shortest text that reads back to the same float.
void AppendNumber(std::string& text, float value) {
    char buffer[32];
    const auto [end, problem] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (problem == std::errc()) text.append(buffer, end);
}

// The new place, leaving out what is as it was.
void AppendPlace(std::string& text, Vec2 from, Vec2 to) {
    if (to.x != from.x) AppendNumber(text, to.x);
    if (to.y != from.y) {
        text += ',';
        AppendNumber(text, to.y);
    }
}

// Takes a number off the front and leaves the rest in the word; on failure the word stays as it
// was.
template <class T>
bool TakeNumber(std::string_view& word, T& value) {
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (problem != std::errc()) return false;
    word.remove_prefix(static_cast<std::size_t>(end - word.data()));
    return true;
}

bool TakeSource(std::string_view& word, SourceKey& source) {
    if (word.empty() || word.front() != '[') return true;
    word.remove_prefix(1);
    unsigned kind = 0;
    // Read into a wider type first, so that 300 is refused and not cut down to 44.
    if (!TakeNumber(word, kind) || kind > 255 || word.empty() || word.front() != '/') return false;
    word.remove_prefix(1);
    if (!TakeNumber(word, source.second) || word.empty() || word.front() != ']') return false;
    word.remove_prefix(1);
    source.first = static_cast<std::uint8_t>(kind);
    return true;
}

// The place comes in holding the source's last one, and a part left out keeps its value: "100"
// changes x, ",210" changes y, and an empty word neither. A comma with no number after it is an
// error.
bool TakePlace(std::string_view& word, Vec2& place) {
    if (!word.empty() && word.front() != ',' && !TakeNumber(word, place.x)) return false;
    if (!word.empty() && word.front() == ',') {
        word.remove_prefix(1);
        if (!TakeNumber(word, place.y)) return false;
    }
    return word.empty();
}

std::optional<InputEvent::Kind> KindOf(char letter) {
    for (std::size_t i = 0; i < sizeof kKindLetters; ++i)
        if (kKindLetters[i] == letter) return static_cast<InputEvent::Kind>(i);
    return std::nullopt;
}

}  // namespace

// A press at 100,200 in tick 3, a move to 100,210 in tick 5 and a lift there in the same tick, all
// from source 0/0 in a run of 10 ticks, give "T10 3d100,200 2m,210 0u".
std::string InputTimeline::ToText() const {
    std::string text = "T" + std::to_string(ticks);
    std::uint32_t lastTick = 0;
    SourceKey lastSource{0, 0};
    std::map<SourceKey, Vec2> places;
    for (const InputEvent& event : events) {
        text += ' ';
        // The gap is unsigned, so the events must be in tick order.
        text += std::to_string(event.tick - lastTick);
        lastTick = event.tick;
        text += kKindLetters[static_cast<int>(event.kind)];
        // A back event leaves the last source and the places alone, here and in FromText.
        if (event.kind == InputEvent::Kind::Back) continue;
        const SourceKey source{event.source, event.sourceId};
        if (source != lastSource)
            text += "[" + std::to_string(source.first) + "/" + std::to_string(source.second) + "]";
        lastSource = source;
        Vec2& place = places[source];
        AppendPlace(text, place, event.position);
        place = event.position;
    }
    return text;
}

std::optional<InputTimeline> InputTimeline::FromText(std::string_view text, std::string& error) {
    InputTimeline timeline;
    std::uint32_t tick = 0;
    SourceKey source{0, 0};
    std::map<SourceKey, Vec2> places;
    bool first = true;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        const std::string_view whole = word;
        start = end + 1;
        if (word.empty()) continue;
        const auto fail = [&] {
            error = "input timeline: cannot read \"" + std::string(whole) + "\"";
            return std::nullopt;
        };
        if (std::exchange(first, false)) {
            if (word.front() != 'T') return fail();
            word.remove_prefix(1);
            if (!TakeNumber(word, timeline.ticks) || !word.empty()) return fail();
            continue;
        }
        std::uint32_t since = 0;
        if (!TakeNumber(word, since) || word.empty()) return fail();
        const std::optional<InputEvent::Kind> kind = KindOf(word.front());
        word.remove_prefix(1);
        // Keeps each event's tick below the timeline's ticks: with T10 and tick 5, a gap of 4
        // lands on 9 and a gap of 5 is refused. Subtracting avoids the overflow that tick + since
        // could have.
        if (!kind || since >= timeline.ticks - tick) return fail();
        tick += since;
        InputEvent event{tick, *kind, 0, 0, {0, 0}};
        if (*kind != InputEvent::Kind::Back) {
            if (!TakeSource(word, source)) return fail();
            Vec2& place = places[source];
            if (!TakePlace(word, place)) return fail();
            event.source = source.first;
            event.sourceId = source.second;
            event.position = place;
        } else if (!word.empty()) {
            return fail();
        }
        timeline.events.push_back(event);
    }
    // Still set when the text had no word at all, only spaces or nothing.
    if (first) {
        error = "input timeline: empty";
        return std::nullopt;
    }
    return timeline;
}

}  // namespace engine
