#pragma once

#include <string>

namespace engine {

// What is at the path when something is there that is not a regular file: "a folder",
// "a FIFO", "a socket" or "a device"; empty for a regular file or nothing at all. Links are
// followed. Reading a FIFO waits for a writer for ever and a device gives what it gives, so
// callers that read or write whole files check first.
std::string NonFileKind(const std::string& path);

}  // namespace engine
