/*
 * Escapes each message into printable text, hands it to the live captures, stores it in a ring of
 * recent lines and prints it through spdlog if its level is high enough. All of this state sits in
 * one process-wide console behind one mutex. A capture registers its own address when built and
 * takes it out when destroyed, both under that mutex, so the writer never meets a dead one.
 */
#include "engine/platform/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "engine/platform/internal/ConsoleSink.h"

namespace engine {
namespace {

// Room kept for each recent line: the lines of play are shorter, longer ones take what they need.
constexpr std::size_t kLineRoom = 160;

struct Console {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    // For bug reports: the tail of the run, kept even when not printed; a ring whose texts
    // keep their room, so that a line written replaces the oldest without allocating.
    std::array<std::string, Log::KeptLines> recent;
    // Grows up to KeptLines and stays there; nextRecent is the slot written next, which holds the
    // oldest line once the ring is full.
    std::size_t recentCount = 0;
    std::size_t nextRecent = 0;
    // Scratch text shared by all writers, so it may be touched only with the mutex held.
    std::string printable;
    std::shared_ptr<spdlog::logger> printer;
    LogLevel printLevel = LogLevel::Info;

    Console() {
        for (std::string& line : recent) line.reserve(kLineRoom);
        printer = std::make_shared<spdlog::logger>("console", MakeConsoleSink());
        // Prefix must spell the levels as %l does, or the kept lines would differ from the printed
        // ones.
        printer->set_pattern("[%l] %v");
        printer->set_level(spdlog::level::info);
        printer->flush_on(spdlog::level::info);
    }
};

Console& TheConsole() {
    static Console console;  // process-wide: any part of the program logs, engine or not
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

// How many bytes of valid UTF-8 start the text that a terminal shows as a character; 0 when
// its first byte must be escaped.
std::size_t ShownCharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    // C0 and C1 could only start overlong forms, and F5 upwards lies beyond U+10FFFF, so these get
    // 0, as does a continuation byte standing first.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A character cut off by the end of the text is escaped too, byte by byte.
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    if (lead == 0xC2 && byte(1) < 0xA0) return 0;  // U+0080 to U+009F: C1 controls
    return length;
}

// Appends the text as Printable gives it.
void AppendPrintable(std::string& printable, std::string_view text) {
    while (!text.empty()) {
        std::size_t length = ShownCharacterLength(text);
        if (length > 0) {
            printable.append(text.substr(0, length));
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            const auto c = static_cast<unsigned char>(text.front());
            printable += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
            // Only one byte is given up, so a good character right after a broken one still shows:
            // E2 41 becomes \xE2 and then A.
            length = 1;
        }
        text.remove_prefix(length);
    }
}

}  // namespace

std::string Log::Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    AppendPrintable(printable, text);
    return printable;
}

// The reference stays valid for the thread's life, but the next line the thread puts together
// overwrites its text.
std::string& Log::LineBuffer() {
    thread_local std::string line;
    return line;
}

void Log::Write(LogLevel level, std::string_view message) {
    Console& console = TheConsole();
    // Held until the line is printed, so captures, ring and output agree on the order. The mutex
    // is not recursive: nothing called from here may log.
    std::lock_guard lock(console.mutex);
    std::string& printable = console.printable;
    printable.clear();
    AppendPrintable(printable, message);
    for (LogCapture* capture : console.captures) capture->Record(level, printable);
    console.recent[console.nextRecent].assign(Prefix(level)).append(printable);
    console.nextRecent = (console.nextRecent + 1) % KeptLines;
    console.recentCount = std::min(console.recentCount + 1, KeptLines);
    // Relies on the order of the enumerators, Info lowest. The logger's own level stays at info,
    // so this test alone decides what is printed.
    if (level >= console.printLevel) console.printer->log(ToSpdlog(level), printable);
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
    const std::size_t taken = std::min(count, console.recentCount);
    std::vector<std::string> lines;
    lines.reserve(taken);
    // Counts back from the next free slot; KeptLines is added first because the unsigned
    // difference could drop below zero. With nextRecent 1 and three lines taken, the slots are
    // 198, 199 and 0.
    for (std::size_t back = taken; back > 0; --back)
        lines.push_back(console.recent[(console.nextRecent + KeptLines - back) % KeptLines]);
    return lines;
}

LogCapture::LogCapture() {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    console.captures.push_back(this);
}

LogCapture::~LogCapture() {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    // Removes by address, so captures may end in any order.
    std::erase(console.captures, this);
}

// Runs inside Write with the mutex already held, so it must not lock again. It copies the message,
// which is a view of the shared scratch text.
void LogCapture::Record(LogLevel level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

// Returns a copy, so the caller can walk it while other threads go on logging.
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

// Compares with the escaped text, without its level tag; an empty prefix counts every line of the
// level.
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
