#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44100;

std::size_t toFrames(double seconds);
double toSeconds(std::size_t frames);
double midiToHz(double note);
double dbToGain(double db);
double gainToDb(double gain);

void normalizePeak(Samples& samples, double dbfs);

// Equal-power pan gains; pan runs from -1 (left) to 1 (right).
float panLeft(float pan);
float panRight(float pan);

}  // namespace audiogen
