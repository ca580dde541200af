#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// The bytes of a PNG file holding these RGBA pixels (rows from the top), uncompressed, so
// that tests can write pictures with known pixels.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace testing_support
