#pragma once

#include "Random.h"
#include "Sound.h"

// Short interface sounds, mono, each starting and ending at silence.
namespace audiogen::cues {

Samples click(Random& random);
Samples pop(Random& random);
Samples count(Random& random);
Samples jingle(Random& random);
Samples loss(Random& random);
Samples newItem(Random& random);
Samples warn(Random& random);
Samples land(Random& random);

}  // namespace audiogen::cues
