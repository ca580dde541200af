/*
 * Feeds one mono sum of the two inputs through separate left and right banks of delay lines, which
 * keep their contents between calls. In each bank eight combs run in parallel on the input, and
 * their sum passes through four allpasses in turn. One call handles one frame.
 */
#include "Reverb.h"

#include <array>

namespace audiogen {
namespace {

constexpr std::array<std::size_t, 8> kCombFrames{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpassFrames{556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllpassFeedback = 0.5f;

template <std::size_t N>
std::vector<Reverb::Line> makeLines(const std::array<std::size_t, N>& frames, std::size_t extra) {
    std::vector<Reverb::Line> lines;
    for (std::size_t length : frames) lines.push_back({std::vector<float>(length + extra)});
    return lines;
}

}  // namespace

// Room size 0 to 1 maps to feedback 0.7 to 0.98, staying below 1 so the tail dies away; 0.7 gives
// 0.896.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * roomSize)), damping_(static_cast<float>(damping)) {
    left_ = {makeLines(kCombFrames, 0), makeLines(kAllpassFrames, 0)};
    right_ = {makeLines(kCombFrames, kStereoSpread), makeLines(kAllpassFrames, kStereoSpread)};
}

void Reverb::process(float& left, float& right) {
    // Taken before left is overwritten, so both banks hear the same input.
    float input = (left + right) * kInputGain;
    left = run(left_, input);
    right = run(right_, input);
}

float Reverb::run(Channel& channel, float input) {
    float sum = 0.0f;
    for (Line& comb : channel.combs) {
        float delayed = comb.buffer[comb.index];
        // A one-pole low-pass inside the feedback loop dulls the sound on each pass; damping 0
        // turns it off.
        comb.damped = delayed * (1.0f - damping_) + comb.damped * damping_;
        comb.buffer[comb.index] = input + comb.damped * feedback_;
        comb.index = (comb.index + 1) % comb.buffer.size();
        sum += delayed;
    }
    for (Line& allpass : channel.allpasses) {
        float delayed = allpass.buffer[allpass.index];
        allpass.buffer[allpass.index] = sum + delayed * kAllpassFeedback;
        allpass.index = (allpass.index + 1) % allpass.buffer.size();
        sum = delayed - sum;
    }
    return sum;
}

}  // namespace audiogen
