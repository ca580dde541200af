#pragma once

#include <cstdio>
#include <cstdlib>

// A promise of the code under test that an input broke: said on standard error, then the run
// stops as a crash so that libFuzzer keeps the input.
inline void FuzzCheck(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
