/*
 * Converts between seconds and frames, notes and hertz, decibels and gain, and works out peak
 * scaling and pan gains.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

// Note 69 gives 440 Hz and 81 gives 880; fractions allow detuning.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double gainToDb(double gain) {
    // Zero has no finite logarithm, so silence reads as -200 dB.
    return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0;
}

void normalizePeak(Samples& samples, double dbfs) {
    float peak = 0.0f;
    for (float x : samples) peak = std::max(peak, std::fabs(x));
    float gain = static_cast<float>(dbToGain(dbfs)) / peak;
    for (float& x : samples) x *= gain;
}

// Pan 0 gives 0.707 on both sides, whose squares add up to 1.
float panLeft(float pan) {
    return std::cos((pan + 1.0f) * std::numbers::pi_v<float> / 4.0f);
}

float panRight(float pan) {
    return std::sin((pan + 1.0f) * std::numbers::pi_v<float> / 4.0f);
}

}  // namespace audiogen
