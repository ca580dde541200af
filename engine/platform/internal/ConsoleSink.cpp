/*
 * Gives the desktop's log console a standard error sink that locks for itself.
 */
#include "engine/platform/internal/ConsoleSink.h"

#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

std::shared_ptr<spdlog::sinks::sink> MakeConsoleSink() {
    return std::make_shared<spdlog::sinks::stderr_sink_mt>();
}

}  // namespace engine
