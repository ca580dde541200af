#pragma once

#include <cstdint>

namespace parity {

// Fingerprints of bits that a replay depends on, which the desktop and the browser build must
// both reproduce: a Box2D scene of circles and turned boxes falling into a box, stepped as the
// engine steps; and the engine's StableMath over a table of arguments. FNV-1a over the bits.
std::uint64_t Box2DSceneFingerprint();
std::uint64_t StableMathFingerprint();

// What both builds give. A change of Box2D, of StableMath or of the flags they are built with
// changes them, and with them every recorded replay.
constexpr std::uint64_t kBox2DSceneFingerprint = 0x867c5f59b7f10b58;
constexpr std::uint64_t kStableMathFingerprint = 0xa10d5986a588d7c9;

}  // namespace parity
