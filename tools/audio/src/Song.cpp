/*
 * Performs the score into five dry stems, then mixes them with echo and reverb into one seamless
 * stereo loop. The play functions write into buffers longer than the loop, and performStems folds
 * the overhang back onto the start before an effect runs. Echoes are made from the folded melody,
 * the room from the stems and those echoes, and both effects run looped so their tails wrap too.
 * One Random is shared by the players that need it, so the order of the calls is part of the
 * result: an extra draw early on changes the notes that follow.
 */
#include "Song.h"

#include <array>
#include <numbers>
#include <vector>

#include "Biquad.h"
#include "Instruments.h"
#include "PingPongDelay.h"
#include "Reverb.h"

namespace audiogen {
namespace {

// 112.5 BPM makes a beat exactly 23520 frames, so every note lands on a whole frame.
constexpr std::size_t kBeatFrames = 23520;
constexpr std::size_t kEighthFrames = kBeatFrames / 2;
constexpr std::size_t kBarFrames = kBeatFrames * 4;
constexpr int kBars = 16;
constexpr std::size_t kLoopFrames = kBarFrames * kBars;
constexpr double kTailSeconds = 4.0;
constexpr double kMasterPeakDb = -3.0;

// Start and length are counted in eighths within the bar. In the melody midi is a note number; in
// the bass rhythm it is an offset in semitones from the chord root.
struct Note {
    double eighth;
    double eighths;
    int midi;
};
using Bar = std::vector<Note>;

struct Chord {
    int bassRoot;
    std::array<int, 3> pad;
    std::array<int, 4> arpeggio;
};

// C, G, Am, F with the pad voiced to move by the smallest steps.
constexpr std::array<Chord, 4> kProgression{{
    {36, {60, 64, 67}, {60, 64, 67, 72}},
    {43, {59, 62, 67}, {55, 59, 62, 67}},
    {45, {60, 64, 69}, {57, 60, 64, 69}},
    {41, {60, 65, 69}, {53, 57, 60, 65}},
}};

// Indexed by kMelodyOrder, so a bar that moves in this list must be renumbered there. The lengths
// in each bar add up to 8 eighths.
const std::vector<Bar>& melodyBars() {
    static const std::vector<Bar> bars{
        {{0, 2, 76}, {2, 1, 79}, {3, 1, 84}, {4, 1, 83}, {5, 1, 79}, {6, 2, 76}},
        {{0, 2, 74}, {2, 1, 79}, {3, 1, 83}, {4, 2, 86}, {6, 2, 83}},
        {{0, 2, 84}, {2, 1, 81}, {3, 1, 76}, {4, 1, 81}, {5, 1, 83}, {6, 2, 84}},
        {{0, 3, 81}, {3, 1, 79}, {4, 1, 77}, {5, 1, 76}, {6, 2, 74}},
        {{0, 2, 88}, {2, 1, 86}, {3, 1, 84}, {4, 2, 81}, {6, 1, 84}, {7, 1, 86}},
        {{0, 2, 84}, {2, 1, 81}, {3, 1, 77}, {4, 4, 79}},
        {{0, 1, 79}, {1, 1, 84}, {2, 2, 88}, {4, 1, 86}, {5, 1, 84}, {6, 1, 86}, {7, 1, 88}},
        {{0, 2, 86}, {2, 1, 83}, {3, 1, 79}, {4, 1, 83}, {5, 1, 86}, {6, 2, 91}},
        {{0, 3, 88}, {3, 1, 86}, {4, 1, 84}, {5, 1, 83}, {6, 2, 81}},
        {{0, 1, 77}, {1, 1, 81}, {2, 2, 84}, {4, 1, 81}, {5, 1, 84}, {6, 1, 86}, {7, 1, 83}},
        {{0, 2, 81}, {2, 1, 84}, {3, 1, 81}, {4, 2, 79}, {6, 1, 77}, {7, 1, 74}},
    };
    return bars;
}

// Phrases A A' B A'': the last bar climbs back into the first.
constexpr std::array<int, kBars> kMelodyOrder{0, 1, 2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 0, 1, 2, 10};
// Positions in a chord's arpeggio array, one per eighth: over C this plays 60, 64, 67, 72, 67, 64,
// 67, 64.
constexpr std::array<int, 8> kArpeggioPattern{0, 1, 2, 3, 2, 1, 2, 1};

// Bar 2, eighth 3 is 188160 + 35280 = frame 223440.
std::size_t eighthFrame(int bar, double eighth) {
    return bar * kBarFrames + static_cast<std::size_t>(eighth * kEighthFrames);
}

double eighthsToSeconds(double eighths) {
    return toSeconds(kEighthFrames) * eighths;
}

// Players are never exactly on the grid. The scatter sits a little late so that no note
// can land before the first frame.
std::size_t humanized(std::size_t frame, Random& random) {
    // Shifts by 1 to 7 ms, roughly 44 to 309 frames.
    return frame + toFrames(random.around(0.004, 0.003));
}

struct Stems {
    Track melody;
    Track arpeggio;
    Track pad;
    Track bass;
    Track drums;
};

// marimba() takes no length, so only a note's start and pitch count here. Notes on a beat centre
// on a gain of 0.5, those between beats on 0.42.
void playMelody(Track& melody, Random& random) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (const Note& note : melodyBars()[kMelodyOrder[bar]]) {
            bool onBeat = static_cast<int>(note.eighth) % 2 == 0;
            float gain = static_cast<float>(random.around(onBeat ? 0.5 : 0.42, 0.03));
            melody.add(instruments::marimba(midiToHz(note.midi), random),
                       humanized(eighthFrame(bar, note.eighth), random), gain, 0.1f);
        }
    }
}

void playArpeggio(Track& arpeggio, Random& random) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar % 4];
        for (int step = 0; step < 8; ++step) {
            int midi = chord.arpeggio[kArpeggioPattern[step]];
            float pan = step % 2 == 0 ? -0.45f : 0.45f;
            float gain = static_cast<float>(random.around(0.16, 0.02));
            arpeggio.add(instruments::softPluck(midiToHz(midi), eighthsToSeconds(1.0)),
                         humanized(eighthFrame(bar, step), random), gain, pan);
        }
    }
}

// Each of the three chord notes is stacked from three voices spread over 14 cents and across the
// stereo field, which makes nine voices per bar. Random start phases keep them from lining up at
// the attack.
void playPad(Track& pad, Random& random) {
    constexpr std::array<double, 3> kDetuneCents{-7.0, 0.0, 7.0};
    constexpr std::array<float, 3> kPans{-0.7f, 0.0f, 0.7f};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int midi : kProgression[bar % 4].pad) {
            for (std::size_t voice = 0; voice < kDetuneCents.size(); ++voice) {
                // Cents are hundredths of a semitone, and midiToHz accepts fractions.
                double hz = midiToHz(midi + kDetuneCents[voice] / 100.0);
                Samples note = instruments::padVoice(hz, eighthsToSeconds(7.5),
                                                     random.uniform() * 2.0 * std::numbers::pi);
                pad.add(note, eighthFrame(bar, 0), 0.05f, kPans[voice]);
            }
        }
    }
}

void playBass(Track& bass) {
    // Root, a pickup, the fifth, the root again: enough motion to carry the loop.
    constexpr std::array<Note, 4> kRhythm{{{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}}};
    for (int bar = 0; bar < kBars; ++bar) {
        int root = kProgression[bar % 4].bassRoot;
        for (const Note& step : kRhythm) {
            // Holding a note for 85% of its written length separates it from the next: 3 eighths
            // become 2.55, or 0.68 s.
            Samples note = instruments::bass(midiToHz(root + step.midi),
                                             eighthsToSeconds(step.eighths * 0.85));
            bass.add(note, eighthFrame(bar, step.eighth), 0.32f, 0.0f);
        }
    }
}

// The kick is rendered once and reused, while each shaker hit is rendered anew from random.
// Offbeat hits are louder and get the longer decay.
void playDrums(Track& drums, Random& random) {
    Samples kick = instruments::kick();
    for (int bar = 0; bar < kBars; ++bar) {
        drums.add(kick, eighthFrame(bar, 0), 0.32f, 0.0f);
        drums.add(kick, eighthFrame(bar, 4), 0.24f, 0.0f);
        for (int step = 0; step < 8; ++step) {
            float accent = step % 2 == 1 ? 1.0f : 0.55f;
            Samples grain = instruments::shaker(random, step % 2 == 1 ? 0.045 : 0.025);
            drums.add(grain, humanized(eighthFrame(bar, step), random), 0.09f * accent, 0.3f);
        }
    }
}

Stems performStems(Random& random) {
    // The loop is 1505280 frames; the extra 4 s (176400 frames) catch notes that ring past its
    // end, since Track::add drops what does not fit.
    std::size_t frames = kLoopFrames + toFrames(kTailSeconds);
    Stems stems{Track(frames), Track(frames), Track(frames), Track(frames), Track(frames)};
    playMelody(stems.melody, random);
    playArpeggio(stems.arpeggio, random);
    playPad(stems.pad, random);
    playBass(stems.bass);
    playDrums(stems.drums, random);
    for (Track* stem : {&stems.melody, &stems.arpeggio, &stems.pad, &stems.bass, &stems.drums}) {
        stem->foldInto(kLoopFrames);
    }
    return stems;
}

Track echoesOf(const Track& melody) {
    Track echoes = melody;
    // Three eighths are 35280 frames, or 0.8 s, so the repeats fall on the eighth grid.
    PingPongDelay delay(kEighthFrames * 3, 0.35f, 0.4f);
    echoes.processLooped([&](float& left, float& right) { delay.process(left, right); });
    return echoes;
}

// Builds the reverb send at its own levels and returns only the wet signal. The bass is left out
// and so stays dry in the mix.
Track roomOf(const Stems& stems, const Track& echoes) {
    Track room(kLoopFrames);
    room.add(stems.melody, 0.35f);
    room.add(echoes, 0.5f);
    room.add(stems.arpeggio, 0.4f);
    room.add(stems.pad, 0.5f);
    room.add(stems.drums, 0.15f);
    Reverb reverb(0.7, 0.45);
    room.processLooped([&](float& left, float& right) { reverb.process(left, right); });
    return room;
}

void master(Track& mix) {
    std::array<Biquad, 2> warmth{Biquad::lowPass(9000.0), Biquad::lowPass(9000.0)};
    std::array<Biquad, 2> rumble{Biquad::highPass(35.0), Biquad::highPass(35.0)};
    mix.processLooped([&](float& left, float& right) {
        left = warmth[0].process(rumble[0].process(left));
        right = warmth[1].process(rumble[1].process(right));
    });
    // Comes last because the filters change the peak.
    mix.normalizePeak(kMasterPeakDb);
}

}  // namespace

Track renderSong(Random& random) {
    Stems stems = performStems(random);
    Track echoes = echoesOf(stems.melody);
    Track mix(kLoopFrames);
    mix.add(stems.melody, 1.0f);
    mix.add(echoes, 0.3f);
    mix.add(stems.arpeggio, 1.0f);
    mix.add(stems.pad, 1.0f);
    mix.add(stems.bass, 1.0f);
    mix.add(stems.drums, 1.0f);
    mix.add(roomOf(stems, echoes), 0.9f);
    master(mix);
    return mix;
}

}  // namespace audiogen
