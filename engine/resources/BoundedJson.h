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
    // Linear in the length of the text.
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string& problem) {
        // Measured before parsing, so no deep document is ever built.
        if (NestsDeeperThan(text, kMaxDepth)) {
            problem = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
            return std::nullopt;
        }
        try {
            return Json::parse(text);
        } catch (const typename Json::exception& error) {
            problem = error.what();
        }
        return std::nullopt;
    }

    // Whether lists and objects open more than `depth` deep anywhere outside strings. Text that
    // is not JSON is measured as far as it goes; the parser then says what is wrong with it.
    static bool NestsDeeperThan(std::string_view text, int depth);
};

}  // namespace engine
