#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Sound files made on the spot for the decoders' cases, lies in their headers included.
namespace crafted_sounds {

inline void Append(std::vector<unsigned char>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void AppendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A RIFF WAVE of 16-bit mono PCM: one "fmt " chunk for each rate, in order, then `frames`
// frames of silence.
inline std::vector<unsigned char> Wave(const std::vector<std::uint32_t>& rates,
                                       std::uint32_t frames) {
    std::vector<unsigned char> bytes;
    Append(bytes, "RIFF");
    AppendLittleEndian(bytes, 4 + 24 * static_cast<std::uint32_t>(rates.size()) + 8 + 2 * frames,
                       4);
    Append(bytes, "WAVE");
    for (std::uint32_t rate : rates) {
        Append(bytes, "fmt ");
        AppendLittleEndian(bytes, 16, 4);
        AppendLittleEndian(bytes, 1, 2);  // PCM
        AppendLittleEndian(bytes, 1, 2);  // channels
        AppendLittleEndian(bytes, rate, 4);
        AppendLittleEndian(bytes, rate * 2, 4);  // bytes a second
        AppendLittleEndian(bytes, 2, 2);         // bytes a frame
        AppendLittleEndian(bytes, 16, 2);        // bits a sample
    }
    Append(bytes, "data");
    AppendLittleEndian(bytes, 2 * frames, 4);
    bytes.resize(bytes.size() + 2 * static_cast<std::size_t>(frames));
    return bytes;
}

inline void AppendPage(std::vector<unsigned char>& bytes, const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

// An Ogg Vorbis stream of `seconds` of a faint tone at 8 kHz mono, at the encoder's lowest
// quality (an hour takes about 3 MB). With `claimedFrames`, no page claims more than that many
// frames: the granule positions, which a decoder takes for the length, hide the rest.
inline std::vector<unsigned char> Vorbis(double seconds,
                                         std::optional<std::int64_t> claimedFrames = {}) {
    constexpr long kRate = 8000;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, -0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    std::vector<unsigned char> bytes;
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(bytes, page);
    const long total = static_cast<long>(seconds * kRate);
    for (long done = 0;;) {
        const long count = std::min(4096L, total - done);
        if (count > 0) {
            float** samples = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) samples[0][i] = (done + i) % 40 < 20 ? 1e-3f : -1e-3f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(std::max(count, 0L)));
        done += std::max(count, 0L);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                if (claimedFrames) packet.granulepos = std::min(packet.granulepos, *claimedFrames);
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) AppendPage(bytes, page);
            }
        }
        if (count <= 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) AppendPage(bytes, page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// The Ogg stream with its last page's granule position set to `frames`, its checksum made
// anew so that decoders take the page.
inline std::vector<unsigned char> LastPageClaiming(std::vector<unsigned char> bytes,
                                                   std::uint64_t frames) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t last = all.rfind("OggS");
    for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = static_cast<unsigned char>(frames >> (8 * i));
    ogg_page page;
    page.header = bytes.data() + last;
    page.header_len = 27 + bytes[last + 26];
    page.body = page.header + page.header_len;
    page.body_len = static_cast<long>(bytes.size() - last) - page.header_len;
    ogg_page_checksum_set(&page);
    return bytes;
}

}  // namespace crafted_sounds
