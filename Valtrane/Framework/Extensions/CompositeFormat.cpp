/*
 * Expands a pattern in one pass from left to right: plain characters are copied, doubled braces
 * shrink to one, and a placeholder is replaced by the value at its index. The first malformed spot
 * leaves the pass by an exception through Fail, so a caller gets the whole text or none.
 */
#include "Valtrane/Framework/Extensions/CompositeFormat.h"

#include <charconv>

namespace {

[[noreturn]] void Fail(std::string_view pattern, std::string_view why) {
    throw CompositeFormat::FormatError(std::string(why) + " in format \"" + std::string(pattern) +
                                       "\"");
}

}  // namespace

std::string CompositeFormat::Apply(std::string_view pattern,
                                   const std::vector<std::string>& values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Pairs are tested before single braces, so "{{0}}" gives "{0}" and reads no value.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            text += c;
            ++i;
            continue;
        }
        if (c == '}') Fail(pattern, "a lone '}'");
        if (c != '{') {
            text += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) Fail(pattern, "an unclosed '{'");
        const std::string_view digits = pattern.substr(i + 1, close - i - 1);
        std::size_t index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // from_chars stops at the first character that is not a digit, so "{0:x}" or "{1 }" ends
        // early and is refused.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            Fail(pattern, "a placeholder that is not an index");
        if (index >= values.size()) Fail(pattern, "an index without a value");
        text += values[index];
        // The loop's own ++i then steps past the closing brace. Inserted text is not scanned
        // again, so braces inside a value stay as they are.
        i = close;
    }
    return text;
}
