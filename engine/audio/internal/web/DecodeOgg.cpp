#include "engine/audio/internal/DecodeOgg.h"

#include <SDL_mixer.h>

namespace engine {

// The browser's libraries hold no Ogg decoder but SDL_mixer's, which makes a whole file at
// once: there the bound holds only once it is made, and the page's memory limit before.
std::optional<std::vector<std::uint8_t>> DecodeOgg(const std::vector<unsigned char>& bytes,
                                                   const SampleFormat& device,
                                                   std::uint64_t mostBytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) return std::nullopt;
    BoundedConversion conversion(device, device, mostBytes);
    const bool whole = conversion.Put(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    if (!whole) return std::nullopt;
    return conversion.Finish();
}

}  // namespace engine
