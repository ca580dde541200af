/*
 * Computes the envelope directly from the time, with no stored state: heldLevel() covers attack
 * and decay, and level() adds the release and the silence outside the note.
 */
#include "Adsr.h"

#include <cmath>
#include <numbers>

namespace audiogen {
namespace {

double raisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double heldLevel(const Adsr& envelope, double t) {
    if (t < envelope.attack) return raisedCosine(t / envelope.attack);
    double decayed = std::exp(-(t - envelope.attack) / envelope.decay);
    return envelope.sustain + (1.0 - envelope.sustain) * decayed;
}

}  // namespace

double Adsr::level(double t, double held) const {
    if (t < 0.0 || t >= length(held)) return 0.0;
    if (t < held) return heldLevel(*this, t);
    // The release scales the level reached at the end of the hold, so a note let go during its
    // attack falls from there without a jump.
    return heldLevel(*this, held) * raisedCosine(1.0 - (t - held) / release);
}

}  // namespace audiogen
