/*
 * Mixes mono notes and whole tracks into a pair of equally long sample buffers, and runs per-frame
 * effects over them. Adding sums onto what is there without clamping, so levels may pass 1 until
 * normalizePeak scales them. The length changes only in foldInto, which resizes both sides
 * together.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

Track::Track(std::size_t frames) : left_(frames), right_(frames) {}

void Track::add(const Samples& mono, std::size_t at, float gain, float pan) {
    float gainLeft = gain * panLeft(pan);
    float gainRight = gain * panRight(pan);
    // A note that starts at or past the end makes the loop run zero times.
    std::size_t end = std::min(frames(), at + mono.size());
    for (std::size_t i = at; i < end; ++i) {
        left_[i] += mono[i - at] * gainLeft;
        right_[i] += mono[i - at] * gainRight;
    }
}

void Track::add(const Track& other, float gain) {
    std::size_t end = std::min(frames(), other.frames());
    for (std::size_t i = 0; i < end; ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

void Track::foldInto(std::size_t loopFrames) {
    for (std::size_t i = loopFrames; i < frames(); ++i) {
        // The modulo lets a tail longer than the loop wrap more than once.
        left_[i % loopFrames] += left_[i];
        right_[i % loopFrames] += right_[i];
    }
    left_.resize(loopFrames);
    right_.resize(loopFrames);
}

void Track::process(const Effect& effect) {
    for (std::size_t i = 0; i < frames(); ++i) effect(left_[i], right_[i]);
}

void Track::processLooped(const Effect& effect) {
    for (std::size_t i = 0; i < frames(); ++i) {
        // The first pass works on copies, so it only primes the effect's state and the second pass
        // still reads the unprocessed samples.
        float left = left_[i];
        float right = right_[i];
        effect(left, right);
    }
    process(effect);
}

float Track::peak() const {
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i) {
        peak = std::max({peak, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    return peak;
}

void Track::normalizePeak(double dbfs) {
    float gain = static_cast<float>(dbToGain(dbfs)) / peak();
    process([gain](float& left, float& right) {
        left *= gain;
        right *= gain;
    });
}

void Track::fadeOut(double seconds) {
    std::size_t length = std::min(frames(), toFrames(seconds));
    std::size_t start = frames() - length;
    for (std::size_t i = start; i < frames(); ++i) {
        // Over 4 frames x runs 0.75, 0.5, 0.25, 0, so the last frame is exactly silent; squaring
        // makes the level drop faster at first.
        float x = static_cast<float>(frames() - i - 1) / static_cast<float>(length);
        left_[i] *= x * x;
        right_[i] *= x * x;
    }
}

Samples Track::mono() const {
    Samples mono(frames());
    for (std::size_t i = 0; i < frames(); ++i) mono[i] = (left_[i] + right_[i]) * 0.5f;
    return mono;
}

}  // namespace audiogen
