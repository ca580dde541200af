/*
 * Picks a decoder by the first four bytes: RIFF goes to SDL's WAVE reader, OggS to DecodeOgg, and
 * others give nothing. SDL decodes a WAVE whole before the conversion starts, so there the bound
 * limits only the converted samples.
 */
#include "engine/audio/internal/DecodeSound.h"

#include <cstring>

#include <SDL_rwops.h>

#include "engine/audio/internal/DecodeOgg.h"

namespace engine {
namespace {

bool StartsWith(const std::vector<unsigned char>& bytes, const char* magic) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

// SDL's reader takes the chunks as it finds them and says which format it decoded: the
// conversion starts from that, never from another reading of the headers.
std::optional<std::vector<std::uint8_t>> DecodeWave(const std::vector<unsigned char>& bytes,
                                                    const SampleFormat& device,
                                                    std::uint64_t mostBytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec decoded{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream, on failure too, so nothing here frees it.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &decoded, &samples, &length)) return std::nullopt;
    BoundedConversion conversion({decoded.format, decoded.channels, decoded.freq}, device,
                                 mostBytes);
    const bool whole = conversion.Put(samples, length);
    // Put has already converted what it took, so SDL's buffer can go before the outcome is looked
    // at.
    SDL_FreeWAV(samples);
    if (!whole) return std::nullopt;
    return conversion.Finish();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeSound(const std::vector<unsigned char>& bytes,
                                                     const SampleFormat& device,
                                                     std::uint64_t mostBytes) {
    // The size is cast to int for SDL_RWFromConstMem, which this limit keeps from overflowing.
    if (bytes.size() > 0x7fffffff) return std::nullopt;
    if (StartsWith(bytes, "RIFF")) return DecodeWave(bytes, device, mostBytes);
    if (StartsWith(bytes, "OggS")) return DecodeOgg(bytes, device, mostBytes);
    return std::nullopt;
}

}  // namespace engine
