#include "engine/storage/internal/StoreSync.h"

#include <emscripten.h>

#include <string>

#include "engine/platform/Log.h"

namespace engine {

// The page's storage script copies the files to IndexedDB, one copy at a time.
void SyncStoreFile() {
    EM_ASM({ Module.tumbrelixStorage.save(); });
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
