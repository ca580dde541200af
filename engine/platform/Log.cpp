#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct Console {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    // For bug reports: the tail of the run, kept even when not printed.
    std::deque<std::string> recent;
    std::shared_ptr<spdlog::logger> printer;
    LogLevel printLevel = LogLevel::Info;

    Console() {
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        printer = std::make_shared<spdlog::logger>("console", sink);
        printer->set_pattern("[%l] %v");
        printer->set_level(spdlog::level::info);
        printer->flush_on(spdlog::level::info);
    }
};

Console& TheConsole() {
    static Console console;
    return console;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "[error] ";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    for (LogCapture* capture : console.captures) capture->Record(level, message);
    if (console.recent.size() == KeptLines) console.recent.pop_front();
    console.recent.push_back(Prefix(level) + std::string(message));
    if (level >= console.printLevel) console.printer->log(ToSpdlog(level), message);
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::SetPrintLevel(LogLevel level) {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    console.printLevel = level;
}

std::vector<std::string> Log::RecentLines(std::size_t count) {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    const std::size_t first = console.recent.size() - std::min(count, console.recent.size());
    return {console.recent.begin() + static_cast<std::ptrdiff_t>(first), console.recent.end()};
}

LogCapture::LogCapture() {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    console.captures.push_back(this);
}

LogCapture::~LogCapture() {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    std::erase(console.captures, this);
}

void LogCapture::Record(LogLevel level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(TheConsole().mutex);
    return lines_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> result;
    for (const LogLine& line : Lines())
        if (line.level == level) result.push_back(line.message);
    return result;
}

std::size_t LogCapture::CountStartingWith(LogLevel level, std::string_view prefix) const {
    std::size_t count = 0;
    for (const std::string& message : Messages(level))
        if (message.starts_with(prefix)) ++count;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(TheConsole().mutex);
    lines_.clear();
}

}  // namespace engine
