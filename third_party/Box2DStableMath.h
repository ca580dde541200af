#pragma once

// Included ahead of every file built with Box2D's headers (the box2d target's forced include).
// glibc's and the browser libc's sinf, cosf, atan2f and expf differ in their last bits, so
// Box2D's calls, in its sources and in the inline functions of its headers, go to ours.
// libm's own declarations come first, so that the names are replaced only at the calls.
#include <cmath>

#include "engine/platform/StableMath.h"

#define sinf(x) ::engine::StableMath::Sin(x)
#define cosf(x) ::engine::StableMath::Cos(x)
#define atan2f(y, x) ::engine::StableMath::Atan2(y, x)
#define expf(x) ::engine::StableMath::Exp(x)
