#pragma once

#include "app/CommandLine.h"

// `tumbrelix simulate`: plays the games on worker processes, reports progress on standard
// error and prints one JSON summary on standard output. Returns the process's exit code: 2 for
// a goal table that cannot be read, 1 when a game could not be played.
int RunSimulation(const SimulateOptions& options);
