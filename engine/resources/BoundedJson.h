#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text parsed with a bound on how deep it nests. The parser itself is not recursive, but
// copying, comparing and dumping a document recurse once per level: a file of a few hundred
// kilobytes of "[" would overflow the stack wherever its document is later copied or quoted in
// an error line. The game's own files nest less than 20 deep.
class BoundedJson {
public:
    static constexpr int kMaxDepth = 64;

    // The document, or nothing with `problem` set: not JSON, or nested more than kMaxDepth deep.
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string& problem) {
        bool tooDeep = false;
        // Deeper values are dropped as they are read, so no deep document is ever built.
        auto keepShallow = [&tooDeep](int depth, typename Json::parse_event_t, Json&) {
            if (depth >= kMaxDepth) tooDeep = true;
            return !tooDeep;
        };
        try {
            Json document = Json::parse(text, keepShallow);
            if (!tooDeep) return document;
            problem = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
        } catch (const typename Json::exception& error) {
            problem = error.what();
        }
        return std::nullopt;
    }
};

}  // namespace engine
