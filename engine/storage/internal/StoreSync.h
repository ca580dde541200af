#pragma once

namespace engine {

// Carries a committed change of a store's file to where it outlives the program: nothing to do
// where the file is on disk; in a browser the file is copied to the page's persistent storage.
// A failure to do so is one error line and the store goes on.
void SyncStoreFile();

// SQLite's journal mode for a store's file, as PRAGMA journal_mode names it.
const char* StoreJournalMode();

}  // namespace engine
