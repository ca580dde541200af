#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Tolerant number parsing: white space around the number and a leading sign are allowed;
// anything else that is not part of the number, and a value out of range, is no number.
class NumberText {
public:
    // Decimal digits only.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    // Digits with the current C locale's group separators before the decimal point, its
    // decimal point, and an exponent ("1.5e3"); no hexadecimal, infinity or NaN texts. A value
    // too small for the type reads as 0; one too large is no number.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};
