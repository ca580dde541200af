/*
 * Encodes a stereo track to Ogg Vorbis through libvorbis and decodes Vorbis files back to
 * interleaved floats. On the way out, samples pass through the analysis buffer, become compressed
 * packets, are gathered into pages by the Ogg stream and land in the file. The Encoder's
 * constructor sets up the library state and writes the headers, so encode() has only audio to add,
 * and its end-of-stream mark allows one call per object. Reading goes through vorbisfile, which
 * hides pages and packets.
 */
#include "OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace audiogen {
namespace {

// A fixed stream serial: encoders usually pick a random one, which would change the bytes.
constexpr int kStreamSerial = 0x54756d62;
constexpr std::size_t kChunkFrames = 1024;

class Encoder {
public:
    Encoder(const std::filesystem::path& path, float quality, const Tags& tags)
        : out_(path, std::ios::binary) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) {
            throw std::runtime_error("vorbis encoder rejected its settings");
        }
        vorbis_comment_init(&comment_);
        for (const auto& [key, value] : tags) {
            vorbis_comment_add_tag(&comment_, key.c_str(), value.c_str());
        }
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
        writeHeaders();
    }

    // Clears in the reverse order of setup, since the block refers to the dsp state and the dsp
    // state to the info.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void encode(const Track& track) {
        // 2500 frames go in as chunks of 1024, 1024 and 452.
        for (std::size_t start = 0; start < track.frames(); start += kChunkFrames) {
            std::size_t count = std::min(kChunkFrames, track.frames() - start);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::copy_n(track.left().begin() + start, count, buffer[0]);
            std::copy_n(track.right().begin() + start, count, buffer[1]);
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            drain();
        }
        // A count of zero tells libvorbis the stream has ended, so the drain after it releases the
        // samples still held back for overlap.
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        flushPages();
        // Stream errors stick, so this one check also covers a failed open and earlier failed
        // writes.
        if (!out_) throw std::runtime_error("cannot write the ogg file");
    }

private:
    void writeHeaders() {
        ogg_packet identity, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identity, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identity);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Vorbis requires audio to begin on a fresh page, so the headers are flushed out before an
        // audio packet arrives.
        flushPages();
    }

    // A chunk may complete no block, one or several, so the loops run until each layer has nothing
    // more to give. A partly filled page stays in stream_ until later packets fill it or
    // flushPages() forces it out.
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) writePage(page);
            }
        }
    }

    void flushPages() {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) writePage(page);
    }

    void writePage(const ogg_page& page) {
        out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    std::ofstream out_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void writeOgg(const std::filesystem::path& path, const Track& track, float quality,
              const Tags& tags) {
    Encoder(path, quality, tags).encode(track);
}

Decoded readOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error("cannot open " + path.string());
    const vorbis_info* info = ov_info(&file, -1);
    // The info belongs to the file handle, so its fields are copied before ov_clear frees it.
    Decoded decoded{static_cast<int>(info->rate), info->channels, {}};
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < decoded.channels; ++c) decoded.interleaved.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return decoded;
}

}  // namespace audiogen
