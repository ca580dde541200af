/*
 * Ends the program with one logged error line when an engine part is used while none exists or
 * made while one already runs.
 */
#include "engine/core/EnginePart.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

void NoEngineFor(const char* part) {
    Log::Error(std::string(part) +
               " was used with no engine running; make an engine::Engine first");
    std::abort();
}

void SecondEngineFor(const char* part) {
    Log::Error(std::string(part) + " was made twice; only one engine::Engine runs at a time");
    std::abort();
}

}  // namespace engine
