/*
 * Decodes an Ogg file held in memory, trying Vorbis first and turning to DecodeOpus when
 * vorbisfile cannot open the bytes. The Vorbis path wraps them in a cursor that the read, seek and
 * tell callbacks share, then pulls 16-bit samples in a loop and feeds them to a BoundedConversion.
 * A refused length, a decoding error, a change of format or a passed bound gives nothing; only a
 * stream read to its end reaches Finish.
 */
#include "engine/audio/internal/DecodeOgg.h"

#include <SDL_endian.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio/internal/DecodeOpus.h"

namespace engine {
namespace {

// vorbisfile reads the bytes through these.
struct MemoryFile {
    const std::vector<unsigned char>& bytes;
    std::size_t at = 0;
};

std::size_t Read(void* to, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    // Cut to what is left: with 10 bytes left, a request for 1 x 8500 copies 10 and returns 10,
    // and the next returns 0, which vorbisfile takes as the end.
    const std::size_t bytes = std::min(size * count, file.bytes.size() - file.at);
    std::memcpy(to, file.bytes.data() + file.at, bytes);
    file.at += bytes;
    return size == 0 ? 0 : bytes / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.at)
                                                  : static_cast<ogg_int64_t>(file.bytes.size());
    // The end itself is a valid place: in 100 bytes, SEEK_END with 0 gives 100, while 1 gives -1
    // and leaves the cursor where it was.
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(file.bytes.size())) return -1;
    file.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

// ov_read must write the machine's own byte order, since the conversion is told AUDIO_S16SYS.
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;

// A chained stream may change its channels or rate between links; one conversion serves one.
bool SameFormat(const vorbis_info* info, const vorbis_info& first) {
    return info && info->channels == first.channels && info->rate == first.rate;
}

std::optional<std::vector<std::uint8_t>> DecodeVorbis(OggVorbis_File& file,
                                                      const SampleFormat& device,
                                                      std::uint64_t mostBytes) {
    const vorbis_info first = *ov_info(&file, -1);
    BoundedConversion conversion({AUDIO_S16SYS, first.channels, static_cast<int>(first.rate)},
                                 device, mostBytes);
    // The stated length is only the last page's word: the bound holds while decoding too.
    bool sound = conversion.Fits(ov_pcm_total(&file, -1));
    char samples[16384];
    int link = 0;
    while (sound) {
        const long read = ov_read(&file, samples, sizeof samples, kBigEndian, 2, 1, &link);
        if (read == 0) break;
        // A hole is a gap in the data, not the end: decoding goes on after it.
        if (read == OV_HOLE) continue;
        sound = read > 0 && SameFormat(ov_info(&file, link), first) &&
                conversion.Put(samples, static_cast<std::size_t>(read));
    }
    if (!sound) return std::nullopt;
    return conversion.Finish();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeOgg(const std::vector<unsigned char>& bytes,
                                                   const SampleFormat& device,
                                                   std::uint64_t mostBytes) {
    MemoryFile source{bytes};
    OggVorbis_File vorbis;
    // No close callback: the bytes stay the caller's.
    const ov_callbacks callbacks{&Read, &Seek, nullptr, &Tell};
    if (ov_open_callbacks(&source, &vorbis, nullptr, 0, callbacks) == 0) {
        std::optional<std::vector<std::uint8_t>> samples = DecodeVorbis(vorbis, device, mostBytes);
        ov_clear(&vorbis);
        return samples;
    }
    return DecodeOpus(bytes, device, mostBytes);
}

}  // namespace engine
