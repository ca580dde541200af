/*
 * Measures a decoded file and prints a one-line verdict. Length and peak are judged first; then a
 * looping sound is checked at the wrap from last frame to first, and a one-shot at its two ends.
 * The rms level is printed but does not affect the result. The frame helpers index straight into
 * the interleaved samples, so report() turns away inputs under two frames before calling them.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Sound.h"

namespace audiogen {
namespace {

constexpr double kClipDb = -0.3;
// About -54 dBFS.
constexpr float kSilentEdge = 0.002f;

struct Levels {
    double peakDb;
    double rmsDb;
};

Levels levelsOf(const Decoded& decoded) {
    double peak = 0.0;
    double energy = 0.0;
    for (float x : decoded.interleaved) {
        peak = std::max(peak, static_cast<double>(std::fabs(x)));
        energy += static_cast<double>(x) * x;
    }
    // The floor of 1 keeps an empty file from dividing by zero.
    double rms = std::sqrt(energy / std::max<std::size_t>(1, decoded.interleaved.size()));
    return {gainToDb(peak), gainToDb(rms)};
}

float sampleAt(const Decoded& decoded, std::size_t frame, int channel) {
    // Frame 3, channel 1 of a stereo file is sample 7.
    return decoded.interleaved[frame * decoded.channels + channel];
}

// Largest jump between neighbouring frames when `next` follows `frame`.
float stepBetween(const Decoded& decoded, std::size_t frame, std::size_t next) {
    float step = 0.0f;
    for (int c = 0; c < decoded.channels; ++c) {
        step = std::max(step, std::fabs(sampleAt(decoded, next, c) - sampleAt(decoded, frame, c)));
    }
    return step;
}

// A seam is inaudible when it jumps no more than the music itself usually does.
float typicalStep(const Decoded& decoded) {
    std::vector<float> steps;
    for (std::size_t i = 0; i + 1 < decoded.frames(); ++i) {
        steps.push_back(stepBetween(decoded, i, i + 1));
    }
    // Needs at least one step, hence two frames; the index then stays below the size: 1 step gives
    // 0, 200 steps give 198. nth_element puts in that place the value a full sort would, without
    // ordering the rest.
    auto p99 = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    return *p99;
}

float loudestEdge(const Decoded& decoded) {
    float edge = 0.0f;
    for (int c = 0; c < decoded.channels; ++c) {
        edge = std::max({edge, std::fabs(sampleAt(decoded, 0, c)),
                         std::fabs(sampleAt(decoded, decoded.frames() - 1, c))});
    }
    return edge;
}

}  // namespace

bool report(std::string_view name, std::uintmax_t bytes, const Decoded& decoded,
            const Expectation& expected) {
    if (decoded.frames() < 2) {
        // %s needs a terminated string, which a string_view does not promise, hence the copy.
        std::printf("%-28s FAIL: nothing decoded\n", std::string(name).c_str());
        return false;
    }
    double seconds = static_cast<double>(decoded.frames()) / decoded.sampleRate;
    Levels levels = levelsOf(decoded);
    bool ok =
        seconds >= expected.minSeconds && seconds <= expected.maxSeconds && levels.peakDb < kClipDb;
    std::printf("%-28s %7ju B  %dch %5d Hz  %6.3f s  peak %6.2f dBFS  rms %6.2f dBFS",
                std::string(name).c_str(), bytes, decoded.channels, decoded.sampleRate, seconds,
                levels.peakDb, levels.rmsDb);
    if (expected.loops) {
        float seam = stepBetween(decoded, decoded.frames() - 1, 0);
        float typical = typicalStep(decoded);
        ok = ok && seam <= typical;
        std::printf("  seam step %.4f (p99 step %.4f)", seam, typical);
    } else {
        float edge = loudestEdge(decoded);
        ok = ok && edge <= kSilentEdge;
        std::printf("  edges %.4f", edge);
    }
    std::printf("  %s\n", ok ? "ok" : "FAIL");
    return ok;
}

}  // namespace audiogen
