#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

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
        if (TooDeep(text, problem)) return std::nullopt;
        try {
            return Json::parse(text);
        } catch (const typename Json::exception& error) {
            problem = error.what();
        }
        return std::nullopt;
    }

    // An element of a list read by ParseList.
    template <class Json>
    struct Element {
        Json value;
        std::string repeatedName;  // the first member name the element's object gives twice
    };

    // The elements of a list: an array's, or the member values of an object in document order.
    // A document parsed whole keeps one member of each name, the last, in the first one's
    // place; here every member is an element, and an element's own members, which a document
    // would also merge, are told of. Nothing, with `problem` set, for text that Parse refuses
    // or that is no list.
    template <class Json = nlohmann::json>
    static std::optional<std::vector<Element<Json>>> ParseList(std::string_view text,
                                                               std::string& problem) {
        std::vector<Element<Json>> elements;
        std::unordered_set<std::string> names;
        std::string repeated;
        // Depths as the parser counts them: elements are at 1, their members' names at 2.
        auto take = [&](int depth, nlohmann::detail::parse_event_t event, Json& parsed) {
            using Event = nlohmann::detail::parse_event_t;
            if (depth == 1 && event == Event::object_start) {
                names.clear();
                repeated.clear();
            } else if (depth == 2 && event == Event::key) {
                if (!names.insert(parsed.template get<std::string>()).second && repeated.empty())
                    repeated = parsed.template get<std::string>();
            } else if (depth == 1 && (event == Event::value || event == Event::object_end ||
                                      event == Event::array_end)) {
                elements.push_back({std::move(parsed), std::move(repeated)});
                repeated.clear();
                return false;
            }
            return true;
        };
        if (TooDeep(text, problem)) return std::nullopt;
        try {
            const Json document = Json::parse(text, take);
            if (document.is_array() || document.is_object()) return elements;
            problem = "not a list";
        } catch (const typename Json::exception& error) {
            problem = error.what();
        }
        return std::nullopt;
    }

    // Whether lists and objects open more than `depth` deep anywhere outside strings. Text that
    // is not JSON is measured as far as it goes; the parser then says what is wrong with it.
    static bool NestsDeeperThan(std::string_view text, int depth);

private:
    // Measured before parsing, so no deep document is ever built; sets `problem` when it is.
    static bool TooDeep(std::string_view text, std::string& problem);
};

}  // namespace engine
