#pragma once

#include <string>

// One line of JSON that says where a run ended: frames, the panels on the stack (bottom
// first), the score, the best score, the goal chip, the chips in the container with their
// places, and the chip waiting to be dropped.
std::string RunReport(long long frames);
