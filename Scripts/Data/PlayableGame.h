#pragma once

#include <string>

#include "Scripts/Data/SavedGame.h"

// What play can make of a game, which a saved game is held to when it is read and when it is
// written: a game that no play could have reached is not resumed, and none is written.
class PlayableGame {
public:
    // The container of the play panel, in layout units from its centre: the inner faces of its
    // walls, the top of its floor and the top of its walls. A chip's centre stays within them.
    static constexpr float ContainerHalfWidth = 300;
    static constexpr float ContainerFloor = -460;
    static constexpr float ContainerTop = 480;
    // The fastest a chip moves, layout units a second: one falling the container's height
    // under the scene's gravity of 3000 reaches 2400.
    static constexpr float FastestChip = 4000;
    // The fastest a chip turns, radians a second: Box2D turns a body at most a quarter turn a
    // step of 0.02 s, 78.5.
    static constexpr float FastestTurn = 80;
    // A dropped chip rests 1.5 s after its drop, at the tick after.
    static constexpr float LongestDrop = 1.6f;
    // The dead-line clock ends the game at 50 and runs on, 40 a second, while the continue
    // panel counts down its 10 s.
    static constexpr float LongestOnTheLine = 1000;

    // Whether play could have made the game; if not, `problem` says what it could not have made.
    // The numbers are taken to be within their bounds; the goal table and the chip table are
    // the game's.
    static bool Check(const SavedGame& game, std::string& problem);
};
