#include "engine/storage/internal/StoreSync.h"

namespace engine {

// SQLite's commit has put the change on disk already.
void SyncStoreFile() {}

}  // namespace engine
