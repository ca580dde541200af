#include "engine/storage/internal/StoreSync.h"

namespace engine {

// SQLite's commit has put the change on disk already.
void SyncStoreFile() {}

// WAL lets other readers (the sqlite3 command line) see each commit at once, and a committed
// transaction is in the -wal file before the call returns, so it outlives a killed process.
const char* StoreJournalMode() {
    return "wal";
}

}  // namespace engine
