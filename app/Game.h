#pragma once

#include "app/CommandLine.h"

// Starts the engine and the framework as the options say, runs the frames and shuts down.
// Returns the process's exit code.
int RunGame(const Options& options);
