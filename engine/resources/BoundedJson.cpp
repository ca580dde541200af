/*
 * Measures how deep JSON text nests in one pass over its bytes, without the parser, so that text
 * nesting too deep is turned down before a document is built.
 */
#include "engine/resources/BoundedJson.h"

namespace engine {

bool BoundedJson::NestsDeeperThan(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++open > depth) return true;
        } else if (c == ']' || c == '}') {
            // A stray closer must not take the count below zero, or later openers would be
            // measured too shallow.
            if (open > 0) --open;
        }
    }
    return false;
}

bool BoundedJson::TooDeep(std::string_view text, std::string& problem) {
    if (!NestsDeeperThan(text, kMaxDepth)) return false;
    problem = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
    return true;
}

}  // namespace engine
