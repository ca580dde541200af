// Prints the parity fingerprints of this build and fails when either is not the one checked
// in: run on the desktop by CTest and in the browser build by node (tools/web.sh test).

#include <cinttypes>
#include <cstdio>

#include "tests/parity/ParityScene.h"

namespace {

bool Check(const char* what, std::uint64_t built, std::uint64_t expected) {
    const bool same = built == expected;
    std::printf("%s: 0x%016" PRIx64 "%s\n", what, built,
                same ? "" : " (differs from the checked-in fingerprint)");
    return same;
}

}  // namespace

int main() {
    const bool box2d =
        Check("box2d scene", parity::Box2DSceneFingerprint(), parity::kBox2DSceneFingerprint);
    const bool math =
        Check("stable math", parity::StableMathFingerprint(), parity::kStableMathFingerprint);
    return box2d && math ? 0 : 1;
}
