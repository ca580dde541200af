/*
 * Writes mono samples as a 16-bit PCM WAV file and reads 16-bit samples back into floats. Numbers
 * go through put() and take(), which handle little-endian values byte by byte, so the host's byte
 * order does not matter. The reader walks the chunks in order and skips those it does not need.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace audiogen {
namespace {

constexpr int kBitsPerSample = 16;

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t take(std::ifstream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in.get() & 0xFF) << (8 * i);
    return value;
}

// Rounds and clamps, so 1.5 becomes 32767 instead of wrapping to a negative value.
std::int16_t quantize(float x) {
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(x * 32767.0f), -32768, 32767));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Samples& mono) {
    std::ofstream out(path, std::ios::binary);
    std::uint32_t dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
    // data header, plus the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kSampleRate, 4);
    // Bytes per second, then bytes per frame.
    put(out, kSampleRate * 2, 4);
    put(out, 2, 2);
    put(out, kBitsPerSample, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (float x : mono) put(out, static_cast<std::uint16_t>(quantize(x)), 2);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Decoded readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char tag[5] = {};
    in.read(tag, 4);
    take(in, 4);
    in.read(tag, 4);
    Decoded decoded;
    while (in.read(tag, 4)) {
        std::uint32_t size = take(in, 4);
        std::string chunk(tag, 4);
        if (chunk == "fmt ") {
            take(in, 2);
            decoded.channels = static_cast<int>(take(in, 2));
            decoded.sampleRate = static_cast<int>(take(in, 4));
            // Eight bytes of the chunk are already read above, so a 16-byte chunk leaves 8 to
            // skip.
            in.ignore(size - 8);
        } else if (chunk == "data") {
            for (std::uint32_t i = 0; i < size / 2; ++i) {
                auto sample = static_cast<std::int16_t>(take(in, 2));
                decoded.interleaved.push_back(static_cast<float>(sample) / 32768.0f);
            }
        } else {
            in.ignore(size);
        }
    }
    return decoded;
}

}  // namespace audiogen
