#pragma once

#include <cstddef>

#include "Scripts/Data/SavedGame.h"
#include "Scripts/GameingPanel/SaveablePlay.h"

// Takes the game on a play panel down into its saved form, and puts a saved game back on one;
// it knows of the panel only what SaveablePlay tells.
class GameInProgress {
public:
    static SavedGame Capture(const SaveablePlay& play);
    // The same into `game`, whose list of chips keeps its room from one save to the next.
    static void CaptureInto(SavedGame& game, const SaveablePlay& play);
    // Saves the play panel's game, with one line that names it by its chips and score.
    static void Save(const SaveablePlay& play);
    // Room for saving a game of that many chips without allocating.
    static void Reserve(std::size_t chips);
    // The run's numbers of a saved game (score, goal chip, last merge), before the HUD shows
    // them.
    static void ResumeScore(const SavedGame& game);
    // The chips of a saved game into the empty container of a play panel, each where it was
    // with its turn, speeds and clocks, and the held chip at the top; play goes on from there.
    static void Resume(SaveablePlay& play, const SavedGame& game);
    // Whether the game would be resumed exactly as it stands: no chip in the container is
    // deeper in another than a pile resting under its own weight holds them, as found by a
    // step since a chip last changed. Resumed so, a chip would be pushed out with a jump.
    static bool ResumesExactly(const SaveablePlay& play);
    // Whether every chip in the container has come to rest: asleep, or slow, and the game
    // would be resumed exactly.
    static bool HasSettled(const SaveablePlay& play);
};
