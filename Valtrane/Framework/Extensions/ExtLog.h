#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Logs a value and hands it back, so that a value can be logged where it is used. Integers
// are written in plain decimal, floats as ValueText writes them: with the current locale's
// decimal point, except in ToLogException, which always writes a '.'.
class ExtLog {
public:
    static std::string ToLog(std::string_view value);
    static std::int32_t ToLog(std::int32_t value);
    static float ToLog(float value);

    static std::string ToLogWarning(std::string_view value);
    static std::int32_t ToLogWarning(std::int32_t value);
    static float ToLogWarning(float value);

    // One error line: info directly followed by the value.
    static std::string ToLogError(std::string_view value, std::string_view info = {});
    static std::int32_t ToLogError(std::int32_t value, std::string_view info = {});
    static float ToLogError(float value, std::string_view info = {});

    // Throws std::runtime_error with the value's text as its message.
    [[noreturn]] static void ToLogException(std::string_view value);
    [[noreturn]] static void ToLogException(std::int32_t value);
    [[noreturn]] static void ToLogException(float value);
};
