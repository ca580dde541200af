#include "Cues.h"

#include <array>
#include <span>
#include <vector>

#include "Instruments.h"
#include "Reverb.h"
#include "Track.h"

namespace audiogen::cues {
namespace {

// Sustained cues sit lower than the clicks so that all of them feel about as loud.
constexpr double kPercussivePeakDb = -1.0;
constexpr double kSustainedPeakDb = -4.0;
// Cues that come with nearly every drop sit well below the others.
constexpr double kSoftPeakDb = -9.0;

struct Hit {
    double seconds;
    Samples sound;
    float gain;
};

// Lays the hits out, adds a touch of room, and trims to exactly `length` seconds.
Samples arrange(double length, const std::vector<Hit>& hits, float roomGain,
                double peakDb = kPercussivePeakDb) {
    Track dry(toFrames(length));
    for (const Hit& hit : hits) dry.add(hit.sound, toFrames(hit.seconds), hit.gain, 0.0f);
    Track room = dry;
    Reverb reverb(0.5, 0.5);
    room.process([&](float& left, float& right) { reverb.process(left, right); });
    dry.add(room, roomGain);
    dry.fadeOut(0.02);
    Samples mono = dry.mono();
    normalizePeak(mono, peakDb);
    return mono;
}

// Notes of one instrument at a fixed spacing, e.g. an arpeggio.
template <typename Play>
void addRun(std::vector<Hit>& hits, std::span<const int> midi, double start, double spacing,
            float gain, Play play) {
    for (std::size_t i = 0; i < midi.size(); ++i) {
        hits.push_back({start + spacing * i, play(midiToHz(midi[i])), gain});
    }
}

}  // namespace

Samples click(Random& random) {
    return arrange(0.05, {{0.0, instruments::woodTick(1350.0, random), 1.0f}}, 0.0f);
}

Samples pop(Random& random) {
    std::vector<Hit> hits{{0.0, instruments::bubble(340.0, 1100.0, 0.06, 0.16), 1.0f}};
    constexpr std::array<int, 2> kSparkle{100, 107};
    addRun(hits, kSparkle, 0.05, 0.04, 0.14f,
           [](double hz) { return instruments::glockenspiel(hz, 0.1); });
    hits.push_back({0.0, instruments::woodTick(900.0, random), 0.25f});
    return arrange(0.26, hits, 0.25f);
}

Samples count(Random& random) {
    return arrange(0.16,
                   {{0.0, instruments::glockenspiel(midiToHz(93), 0.07), 0.8f},
                    {0.0, instruments::woodTick(1760.0, random), 0.35f}},
                   0.2f);
}

Samples jingle(Random& random) {
    std::vector<Hit> hits;
    auto marimba = [&](double hz) { return instruments::marimba(hz, random); };
    auto bell = [](double hz) { return instruments::glockenspiel(hz, 0.5); };
    constexpr std::array<int, 7> kRun{72, 76, 79, 84, 79, 84, 88};
    addRun(hits, kRun, 0.0, 0.09, 0.6f, marimba);
    constexpr std::array<int, 3> kChord{84, 88, 91};
    addRun(hits, kChord, 0.66, 0.0, 0.45f, marimba);
    constexpr std::array<int, 2> kTop{96, 103};
    addRun(hits, kTop, 0.66, 0.06, 0.18f, bell);
    constexpr std::array<int, 2> kRoot{48, 55};
    addRun(hits, kRoot, 0.66, 0.0, 0.35f,
           [](double hz) { return instruments::softPluck(hz, 0.5); });
    return arrange(1.6, hits, 0.45f);
}

Samples loss(Random& random) {
    std::vector<Hit> hits;
    constexpr std::array<int, 3> kFall{72, 71, 70};
    addRun(hits, kFall, 0.0, 0.3, 0.6f,
           [&](double hz) { return instruments::ocarina(hz, 0.24, 0.0, random); });
    hits.push_back({0.9, instruments::ocarina(midiToHz(69), 0.55, -35.0, random), 0.6f});
    constexpr std::array<int, 3> kRestingChord{53, 57, 60};
    addRun(hits, kRestingChord, 0.9, 0.0, 0.12f,
           [](double hz) { return instruments::padVoice(hz, 0.45, 0.0); });
    return arrange(1.85, hits, 0.4f, kSustainedPeakDb);
}

Samples newItem(Random& random) {
    std::vector<Hit> hits;
    constexpr std::array<int, 4> kRise{79, 84, 88, 91};
    addRun(hits, kRise, 0.0, 0.055, 0.5f,
           [](double hz) { return instruments::glockenspiel(hz, 0.2); });
    addRun(hits, kRise, 0.0, 0.055, 0.35f,
           [&](double hz) { return instruments::marimba(hz, random); });
    return arrange(0.5, hits, 0.35f);
}

Samples warn(Random& random) {
    // Two quick falling bell pairs a tritone apart: an alert, as soft as the other cues.
    std::vector<Hit> hits;
    constexpr std::array<int, 4> kAlert{88, 82, 88, 82};
    addRun(hits, kAlert, 0.0, 0.085, 0.7f,
           [](double hz) { return instruments::glockenspiel(hz, 0.08); });
    addRun(hits, kAlert, 0.0, 0.085, 0.3f,
           [&](double hz) { return instruments::marimba(hz / 2, random); });
    return arrange(0.45, hits, 0.2f);
}

Samples land(Random& random) {
    // A low wooden knock with a dull marimba under it: soft enough for every drop.
    return arrange(0.16,
                   {{0.0, instruments::woodTick(420.0, random), 0.55f},
                    {0.0, instruments::marimba(midiToHz(50), random), 0.45f},
                    {0.0, instruments::bubble(180.0, 120.0, 0.05, 0.1), 0.3f}},
                   0.15f, kSoftPeakDb);
}

}  // namespace audiogen::cues
