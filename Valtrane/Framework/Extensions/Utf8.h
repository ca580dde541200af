#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The few UTF-8 conversions the text tools need. Texts are UTF-8 throughout the framework.
class Utf8 {
public:
    struct CodePoint {
        char32_t value;
        std::size_t length;  // bytes it took
    };

    // The code point at the start of the text; nothing when the text is empty or does not
    // begin with a well-formed sequence.
    static std::optional<CodePoint> First(std::string_view text);
    static void Append(std::string& text, char32_t codePoint);
    // UTF-16 bytes in the given byte order; an odd last byte is dropped and a lone surrogate
    // becomes U+FFFD.
    static std::string FromUtf16(std::string_view bytes, bool bigEndian);
};
