#pragma once

#include <concepts>
#include <string>
#include <string_view>

// The text of a value as the text tools write it: integers in plain decimal, floating-point
// numbers in their shortest form that reads back to the same value ("0.1", "1e+20"), with the
// current C locale's decimal point unless the invariant form is asked for.
class ValueText {
public:
    static std::string Of(std::string_view text) { return std::string(text); }
    static std::string Of(char character) { return std::string(1, character); }
    template <std::same_as<bool> Bool>
    static std::string Of(Bool value) {
        return value ? "True" : "False";
    }
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>) static std::string
        Of(Integer value) {
        return std::to_string(value);
    }
    static std::string Of(float value) { return Localized(value); }
    static std::string Of(double value) { return Localized(value); }

    static std::string Invariant(float value);
    static std::string Invariant(double value);
    static std::string Localized(float value);
    static std::string Localized(double value);
};
