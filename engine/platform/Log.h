#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The three levels of the log console.
enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

// The log console. Every line goes to standard error as "[info] ", "[warning] " or
// "[error] " followed by the message as Printable gives it. Safe to call from any thread.
namespace Log {
// The text with every byte that a terminal could act on written as \xHH: control characters
// (C0, DEL and the C1 range) and bytes that are not part of valid UTF-8. Other UTF-8 stays.
// Messages quote what files and users gave; an escape sequence in them must not reach the
// terminal, nor a line break split one line in two.
std::string Printable(std::string_view text);

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// A line made of parts one after another, texts and whole numbers:
// Log::Info("chip ", value, " dropped"). It is put together in a buffer the thread keeps, so
// that lines written during play take no allocation once one as long has been written.
std::string& LineBuffer();
inline void AppendPart(std::string& line, std::string_view text) {
    line.append(text);
}
template <std::integral Number>
requires(!std::same_as<Number, bool> &&
         !std::same_as<Number, char>) void AppendPart(std::string& line, Number number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    line.append(digits, end);
}
template <class... Parts>
void WriteParts(LogLevel level, const Parts&... parts) {
    std::string& line = LineBuffer();
    line.clear();
    (AppendPart(line, parts), ...);
    Write(level, line);
}
template <class First, class Second, class... Rest>
void Info(const First& first, const Second& second, const Rest&... rest) {
    WriteParts(LogLevel::Info, first, second, rest...);
}

// Lines below this level are not printed (captures still see them). Default: Info.
void SetPrintLevel(LogLevel level);

// The most recent lines of the run, oldest first, at most `count` (the console keeps the last
// KeptLines whatever the print level), each as printed: "[info] message".
inline constexpr std::size_t KeptLines = 200;
std::vector<std::string> RecentLines(std::size_t count);
}  // namespace Log

// Records every line written while it lives; for tests and tools. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Lines of this level, in order.
    std::vector<std::string> Messages(LogLevel level) const;
    // How many lines of this level start with the prefix.
    std::size_t CountStartingWith(LogLevel level, std::string_view prefix) const;
    void Clear();

private:
    friend void Log::Write(LogLevel, std::string_view);
    void Record(LogLevel level, std::string_view message);
    std::vector<LogLine> lines_;
};

}  // namespace engine
