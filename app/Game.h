#pragma once

#include <optional>

#include "Valtrane/Framework/Tool/Replay.h"
#include "app/CommandLine.h"

// Starts the engine and the framework as the options say, runs the frames and shuts down.
// Returns the process's exit code.
int RunGame(const Options& options);

// The start and the end of RunGame, for drivers that run the frames themselves: the platform,
// the engine, the screen and the scenes come up and the first scene is asked for. False (with
// an error line) when the platform or the screen cannot start; nothing is left running then.
// `playsReplay`: the game is a replay's, whose input is in the recorded screen's pixels.
bool StartGame(const Options& options, bool playsReplay = false);
void StopGame();

// Saves the game in progress and, if it set the best score, its replay: at exit, and when the
// page is hidden.
void SaveGameInProgress();

// The options a run plays with: those asked for, or, with --replay, the replay's over them
// (read into `replay`). None, with one line on standard error, when the replay cannot be read.
std::optional<Options> RunOptions(const Options& asked, std::optional<Replay>& replay);
// StartGame for a run that plays `replay` if there is one and records itself from its first
// tick otherwise. 0 once started; 2, with one line, for a replay refused (nothing is left
// running then); 1 when the game cannot start.
int StartRun(const Options& options, const std::optional<Replay>& replay);
// One frame of 1/60 s of a replay: one tick at most, so that a replay stops on the recorded
// run's last tick. False, running nothing, once the timeline has ended.
bool RunReplayFrame();

// One frame of real time between StartGame and StopGame: the pending events, then the engine's
// frame for the time since the last one (see engine::FramePacer), held to the display's
// refresh rate on desktops. The desktop's loop and the browser's animation frames both call
// it. False once the player asked to quit.
bool RunRealTimeFrame();
