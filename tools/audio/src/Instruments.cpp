#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "Adsr.h"
#include "Biquad.h"

namespace audiogen::instruments {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquistGuard = 0.42 * kSampleRate;
constexpr double kStrikeSeconds = 0.0015;
constexpr double kContactSeconds = 0.0003;
constexpr double kTailFade = 0.01;

// Fills a note of `length` seconds from a function of time, then fades its last
// few milliseconds so a truncated decay never ends on a step.
Samples render(double length, const std::function<double(double)>& at) {
    Samples samples(toFrames(length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(at(toSeconds(i)));
    }
    std::size_t fade = std::min(samples.size(), toFrames(kTailFade));
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return samples;
}

// A short burst of darkened noise: the felt of a mallet or the edge of a stick.
void addStrikeNoise(Samples& samples, Random& random, double amplitude, double cutoffHz) {
    Biquad darken = Biquad::lowPass(cutoffHz);
    std::size_t frames = std::min(samples.size(), toFrames(kStrikeSeconds * 3.0));
    for (std::size_t i = 0; i < frames; ++i) {
        double contact = std::min(1.0, toSeconds(i) / kContactSeconds);
        double fall = contact * std::exp(-toSeconds(i) / kStrikeSeconds);
        samples[i] += static_cast<float>(darken.process(random.bipolar()) * amplitude * fall);
    }
}

// Running phase of a sine whose frequency may change on every sample.
class Sweep {
public:
    double next(double hz) {
        phase_ += kTwoPi * hz / kSampleRate;
        return phase_;
    }

private:
    double phase_ = 0.0;
};

}  // namespace

Samples modal(double hz, std::span<const Partial> partials, double length) {
    return render(length, [&](double t) {
        double strike = std::min(1.0, t / kStrikeSeconds);
        double sum = 0.0;
        for (const Partial& p : partials) {
            if (hz * p.ratio >= kNyquistGuard) continue;
            sum += p.amplitude * std::exp(-t / p.decay) * std::sin(kTwoPi * hz * p.ratio * t);
        }
        return sum * strike;
    });
}

Samples marimba(double hz, Random& random) {
    // Low bars ring longer; the fourth and tenth modes give the wooden colour.
    double ring = std::clamp(0.42 * std::pow(440.0 / hz, 0.4), 0.2, 0.8);
    std::array<Partial, 3> partials{
        {{1.0, 1.0, ring}, {3.99, 0.22, ring * 0.18}, {9.9, 0.05, ring * 0.06}}};
    Samples samples = modal(hz, partials, ring * 3.0);
    addStrikeNoise(samples, random, 0.05, 2500.0);
    return samples;
}

Samples glockenspiel(double hz, double decayScale) {
    std::array<Partial, 4> partials{{{1.0, 1.0, 0.8 * decayScale},
                                     {2.76, 0.4, 0.3 * decayScale},
                                     {5.40, 0.18, 0.12 * decayScale},
                                     {8.93, 0.08, 0.06 * decayScale}}};
    return modal(hz, partials, 4.0 * decayScale);
}

Samples woodTick(double hz, Random& random) {
    std::array<Partial, 3> partials{{{1.0, 1.0, 0.009}, {2.57, 0.45, 0.005}, {4.9, 0.15, 0.003}}};
    Samples samples = modal(hz, partials, 0.045);
    addStrikeNoise(samples, random, 0.12, 3500.0);
    return samples;
}

Samples softPluck(double hz, double held) {
    // Two-operator FM whose brightness dies away faster than its loudness.
    Adsr envelope{0.003, 0.35, 0.0, 0.12};
    return render(envelope.length(held), [=](double t) {
        double index = 1.6 * std::exp(-t / 0.09);
        double modulator = index * std::sin(kTwoPi * hz * t);
        return envelope.level(t, held) * std::sin(kTwoPi * hz * t + modulator);
    });
}

Samples padVoice(double hz, double held, double phase) {
    // A band-limited, softened saw: a warm bed that stays below the melody.
    Adsr envelope{0.35, 0.9, 0.7, 0.8};
    int harmonics = std::clamp(static_cast<int>(3500.0 / hz), 1, 10);
    return render(envelope.length(held), [=](double t) {
        double sum = 0.0;
        for (int k = 1; k <= harmonics; ++k) {
            sum += std::sin(kTwoPi * hz * k * t + phase * k) * std::exp(-0.35 * k) / k;
        }
        return envelope.level(t, held) * sum;
    });
}

Samples bass(double hz, double held) {
    // Overtones let a small phone speaker suggest a root it cannot reproduce.
    Adsr envelope{0.006, 0.3, 0.55, 0.09};
    return render(envelope.length(held), [=](double t) {
        double w = kTwoPi * hz * t;
        double tone = std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.1 * std::sin(3.0 * w);
        return envelope.level(t, held) * tone;
    });
}

Samples kick() {
    Sweep sweep;
    return render(0.32, [&](double t) {
        double hz = 48.0 + 70.0 * std::exp(-t / 0.03);
        double strike = std::min(1.0, t / 0.002);
        return strike * std::exp(-t / 0.12) * std::sin(sweep.next(hz));
    });
}

Samples shaker(Random& random, double decay) {
    Biquad airy = Biquad::highPass(5500.0);
    Biquad soft = Biquad::lowPass(11000.0);
    return render(decay * 5.0, [&](double t) {
        double grain = soft.process(airy.process(static_cast<float>(random.bipolar())));
        double rise = std::min(1.0, t / 0.004);
        return grain * rise * std::exp(-t / decay);
    });
}

Samples bubble(double fromHz, double toHz, double sweep, double length) {
    Sweep phase;
    return render(length, [&](double t) {
        double progress = std::min(1.0, t / sweep);
        double theta = phase.next(fromHz * std::pow(toHz / fromHz, progress));
        double rise = std::min(1.0, t / 0.002);
        double tone = std::sin(theta) + 0.15 * std::sin(2.0 * theta);
        return rise * std::exp(-t / (length * 0.25)) * tone;
    });
}

Samples ocarina(double hz, double held, double droopCents, Random& random) {
    // Breathy, nearly pure tone; vibrato grows in, and the pitch can sag like a sigh.
    Adsr envelope{0.04, 0.3, 0.8, 0.15};
    Sweep phase;
    Biquad breath = Biquad::lowPass(hz * 3.0);
    return render(envelope.length(held), [&](double t) {
        double vibrato = 12.0 * std::min(1.0, t / 0.3) * std::sin(kTwoPi * 5.5 * t);
        double sag = droopCents * std::min(1.0, t / held);
        double theta = phase.next(hz * std::pow(2.0, (vibrato + sag) / 1200.0));
        double tone = std::sin(theta) + 0.12 * std::sin(2.0 * theta) + 0.04 * std::sin(3.0 * theta);
        double air = 0.08 * breath.process(static_cast<float>(random.bipolar()));
        return envelope.level(t, held) * (tone + air);
    });
}

}  // namespace audiogen::instruments
