#pragma once

#include "Random.h"
#include "Track.h"

namespace audiogen {

// The background loop: 16 bars of I-V-vi-IV in C major at 112.5 BPM. The returned
// track is exactly one loop long and its end runs straight into its start.
Track renderSong(Random& random);

}  // namespace audiogen
