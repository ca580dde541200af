#pragma once

#include <spdlog/sinks/sink.h>

#include <memory>

namespace engine {

// Where the log console prints its lines: standard error on a desktop; in a browser, the
// page's console at each line's own level (its standard error is all errors there).
std::shared_ptr<spdlog::sinks::sink> MakeConsoleSink();

}  // namespace engine
