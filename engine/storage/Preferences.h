#pragma once

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace engine {

// The process's persistent key-value store, which the game's state is written through to.
// Until a file store is opened, an in-memory store stands in. Main thread only.
class Preferences {
public:
    static KeyValueStore& Store();
    // Makes the store in this file the process's store.
    static void OpenFile(const std::string& path);
    static void Use(std::unique_ptr<KeyValueStore> store);
    // Closes the file store (SQLite folds its -wal back into the file and removes it and the
    // -shm); an empty in-memory store stands in after.
    static void Close();
    // One file in SDL's per-user preference folder; empty when the platform gives none.
    static std::string DefaultPath();
};

}  // namespace engine
