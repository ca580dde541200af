#pragma once

// Where the simulator stops a game that has not ended by itself. A drop takes about 0.77 s of
// game time (aim, fall, next chip), so 2000 drops come in about 26 minutes and the time limit
// only stops games whose drops are not taken.
struct PlayLimits {
    int maxDrops = 2000;
    // Half an hour of game time.
    double maxSeconds = 30 * 60;
    // Game overs answered with YES before one ends the game; the game itself grants one.
    int continues = 0;
};
