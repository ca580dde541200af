#pragma once

#include <string>

namespace engine {

// Keeps a damaged database file for recovery instead of deleting it. Internal to the engine.
class DamagedFile {
public:
    // Renames the file, and its -wal, -shm and -journal files if any, to
    // "<file>.corrupt-<local time>[-n]". Returns the new name of the file, or an empty string
    // with `failure` set when it could not be moved (the file itself is then still in place).
    static std::string MoveAside(const std::string& path, std::string& failure);
};

}  // namespace engine
