/*
 * Sends each formatted log line to the page's console, picking the console method by level;
 * base_sink holds its mutex around the calls to the sink.
 */
#include "engine/platform/internal/ConsoleSink.h"

#include <emscripten.h>
#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace engine {
namespace {

// The browser's console.info, console.warn and console.error, by the line's level.
class PageConsoleSink final : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        // The console ends each line itself.
        std::size_t length = line.size();
        // The formatter ends the line with a newline, which would otherwise show up as an extra
        // break.
        if (length > 0 && line.data()[length - 1] == '\n') --length;
        const int level = message.level >= spdlog::level::err    ? 2
                          : message.level == spdlog::level::warn ? 1
                                                                 : 0;
        // The buffer has no terminating zero, so the length is passed along to tell UTF8ToString
        // where to stop.
        EM_ASM(
            {
                var text = UTF8ToString($1, $2);
                if ($0 == 2)
                    console.error(text);
                else if ($0 == 1)
                    console.warn(text);
                else
                    console.info(text);
            },
            level, line.data(), length);
    }
    // Nothing is held back between lines, so there is nothing to flush.
    void flush_() override {}
};

}  // namespace

std::shared_ptr<spdlog::sinks::sink> MakeConsoleSink() {
    return std::make_shared<PageConsoleSink>();
}

}  // namespace engine
