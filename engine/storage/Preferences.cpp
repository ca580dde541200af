#include "engine/storage/Preferences.h"

#include <SDL.h>

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Current() {
    // Process-wide: the player's store is opened by the program and outlives the engine's scenes.
    static auto* store = new std::unique_ptr<KeyValueStore>(KeyValueStore::InMemory());
    return *store;
}

}  // namespace

KeyValueStore& Preferences::Store() {
    return *Current();
}

void Preferences::OpenFile(const std::string& path) {
    Use(KeyValueStore::Open(path));
}

void Preferences::Use(std::unique_ptr<KeyValueStore> store) {
    if (store) Current() = std::move(store);
}

void Preferences::Close() {
    Current() = KeyValueStore::InMemory();
}

std::string Preferences::DefaultPath() {
    char* folder = SDL_GetPrefPath("Brenmoqa", "Tumbrelix");
    if (!folder) return {};
    std::string path = std::string(folder) + "store.sqlite";
    SDL_free(folder);
    return path;
}

}  // namespace engine
