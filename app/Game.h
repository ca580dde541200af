#pragma once

#include "app/CommandLine.h"

// Starts the engine and the framework as the options say, runs the frames and shuts down.
// Returns the process's exit code.
int RunGame(const Options& options);

// The start and the end of RunGame, for drivers that run the frames themselves: the platform,
// the engine, the screen and the scenes come up and the first scene is asked for. False (with
// an error line) when the platform or the screen cannot start; nothing is left running then.
bool StartGame(const Options& options);
void StopGame();

// One frame of real time between StartGame and StopGame: the pending events, then the engine's
// frame for the time since the last one (see engine::FramePacer), held to the display's
// refresh rate on desktops. The desktop's loop and the browser's animation frames both call
// it. False once the player asked to quit.
bool RunRealTimeFrame();
