#include "engine/storage/internal/StoreSync.h"

#include <emscripten.h>

#include <string>

#include "engine/platform/Log.h"

namespace engine {

// The page's storage script copies the files to IndexedDB, one copy at a time.
void SyncStoreFile() {
    EM_ASM({ Module.tumbrelixStorage.save(); });
}

// Each copy to IndexedDB takes every changed file whole: a -wal, which grows by every commit
// until SQLite folds it back at 4 MB and then keeps that size, would be copied whole at every
// save. A rollback journal cut to nothing at each commit leaves a copy the file as of its last
// commit and an empty journal (one with bytes, from a commit cut short, is rolled back when the
// file is next opened). No other process reads the file in a page.
const char* StoreJournalMode() {
    return "truncate";
}

}  // namespace engine

// Called by the page's storage script when loading or saving the store's files failed.
extern "C" EMSCRIPTEN_KEEPALIVE void tumbrelix_storage_failed(const char* reason) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    engine::Log::Error(std::string("the browser's storage does not keep the player's state: ") +
                       reason + "; this visit's changes may be lost");
}
