#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Composite formatting: "{0}" in the pattern stands for the first value, "{1}" for the second
// and so on; "{{" and "}}" write single braces. Throws FormatError for an index without a
// value, an unclosed placeholder or a lone brace.
class CompositeFormat {
public:
    class FormatError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    static std::string Apply(std::string_view pattern, const std::vector<std::string>& values);
};
