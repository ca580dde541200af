#pragma once

#include "tools/simulate/DropBot.h"
#include "tools/simulate/GameRecord.h"
#include "tools/simulate/PlayLimits.h"

// Plays one whole game on an engine that is up with the game's scenes and has its first scene
// asked for (see StartGame in app/Game.h): through the loading screen, a tap on the nature info
// panel's button, then drop after drop, each aimed by the bot and played as a finger's press,
// moves and release on the play area. Frames are 1/60 s. The game ends at a game over that is
// not answered with YES (the limits say how many are, as far as the game offers them) or at a
// limit.
//
// Throws std::runtime_error when the play panel never comes up.
GameRecord PlaySimulatedGame(DropBot& bot, const PlayLimits& limits);
