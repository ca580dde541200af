/*
 * Sends each value through Logged, which writes one line at the given level and returns the value.
 * The exception overloads write no line: the text travels only in the thrown error.
 */
#include "Valtrane/Framework/Extensions/ExtLog.h"

#include <stdexcept>

#include "Valtrane/Framework/Extensions/ValueText.h"
#include "engine/platform/Log.h"

namespace {

using engine::LogLevel;

// For text, Value is a string_view, so the result still points at the caller's characters; the
// public overloads copy it into a string before returning it.
template <class Value>
Value Logged(LogLevel level, Value value, std::string_view info = {}) {
    engine::Log::Write(level, std::string(info) + ValueText::Of(value));
    return value;
}

}  // namespace

std::string ExtLog::ToLog(std::string_view value) {
    return std::string(Logged(LogLevel::Info, value));
}
std::int32_t ExtLog::ToLog(std::int32_t value) {
    return Logged(LogLevel::Info, value);
}
float ExtLog::ToLog(float value) {
    return Logged(LogLevel::Info, value);
}

std::string ExtLog::ToLogWarning(std::string_view value) {
    return std::string(Logged(LogLevel::Warning, value));
}
std::int32_t ExtLog::ToLogWarning(std::int32_t value) {
    return Logged(LogLevel::Warning, value);
}
float ExtLog::ToLogWarning(float value) {
    return Logged(LogLevel::Warning, value);
}

std::string ExtLog::ToLogError(std::string_view value, std::string_view info) {
    return std::string(Logged(LogLevel::Error, value, info));
}
// No separator is added between the two parts: the value 5 with info "hp=" is written as "hp=5".
std::int32_t ExtLog::ToLogError(std::int32_t value, std::string_view info) {
    return Logged(LogLevel::Error, value, info);
}
float ExtLog::ToLogError(float value, std::string_view info) {
    return Logged(LogLevel::Error, value, info);
}

void ExtLog::ToLogException(std::string_view value) {
    throw std::runtime_error(std::string(value));
}
void ExtLog::ToLogException(std::int32_t value) {
    throw std::runtime_error(ValueText::Of(value));
}
void ExtLog::ToLogException(float value) {
    // Invariant is used here where Logged uses Of, which keeps the message the same under every
    // locale.
    throw std::runtime_error(ValueText::Invariant(value));
}
