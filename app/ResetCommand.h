#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

// `tumbrelix --reset`: says what would be cleared, and clears the best score and the game in
// progress only when the answer read from `in` is yes; no, anything else or the end of the
// input clears nothing. Settings stay. Returns the exit code: 0, or 1 without a store.
int RunReset(const Options& options, std::istream& in, std::ostream& out);
