#pragma once

#include <string>

// One line of JSON that says where a run ended: frames, the panels on the stack (bottom
// first), the score, the best score, the goal chip, the chips in the container with their
// places, the chip waiting to be dropped, and what the run put on the clipboard, if anything.
std::string RunReport(long long frames);
