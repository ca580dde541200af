#pragma once

#include <cstdio>
#include <cstdlib>

namespace bench {

// A benchmark whose set-up failed measures nothing: it stops with the reason.
inline void Require(bool done, const char* what) {
    if (done) return;
    std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
    std::abort();
}

}  // namespace bench
