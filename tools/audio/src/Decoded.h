#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

// A file read back from disk, as a player would see it.
struct Decoded {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> interleaved;

    std::size_t frames() const { return channels ? interleaved.size() / channels : 0; }
};

}  // namespace audiogen
