#pragma once

#include <span>

#include "Random.h"
#include "Sound.h"

// Each function renders one note as mono samples that start and end at silence.
namespace audiogen::instruments {

// A struck bar rings as a few sine modes, each with its own decay time.
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};

Samples modal(double hz, std::span<const Partial> partials, double length);

Samples marimba(double hz, Random& random);
Samples glockenspiel(double hz, double decayScale);
Samples woodTick(double hz, Random& random);
Samples softPluck(double hz, double held);
Samples padVoice(double hz, double held, double phase);
Samples bass(double hz, double held);
Samples kick();
Samples shaker(Random& random, double decay);
Samples bubble(double fromHz, double toHz, double sweep, double length);
Samples ocarina(double hz, double held, double droopCents, Random& random);

}  // namespace audiogen::instruments
