#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Sound.h"

namespace audiogen {

// A stereo float buffer that notes are mixed into and effects run over.
class Track {
public:
    using Effect = std::function<void(float& left, float& right)>;

    explicit Track(std::size_t frames);

    std::size_t frames() const { return left_.size(); }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Samples past the end are dropped.
    void add(const Samples& mono, std::size_t at, float gain, float pan);
    void add(const Track& other, float gain);

    // Wraps everything past loopFrames onto the start, as it sounds when the loop repeats.
    void foldInto(std::size_t loopFrames);

    void process(const Effect& effect);
    // Runs the effect over two repeats and keeps the second, so its state at the end
    // of the loop is exactly what it carries into the start.
    void processLooped(const Effect& effect);

    float peak() const;
    void normalizePeak(double dbfs);
    void fadeOut(double seconds);
    Samples mono() const;

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace audiogen
