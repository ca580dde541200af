#pragma once

#include <array>

// The main colour of each chip value. Chosen so that any two values stay apart by at least
// ChipColourCheck's minimum for normal vision and the three common deficiencies, with the
// warm-to-cool run of the values kept; tools/art/check verifies it on every test run.
struct ChipColour {
    int value;
    unsigned rgb;  // 0xRRGGBB
};

inline constexpr std::array<ChipColour, 10> kChipColours = {{{2, 0x1E999D},
                                                             {4, 0x81E48C},
                                                             {8, 0xFFFC3B},
                                                             {16, 0xB17827},
                                                             {32, 0xA13923},
                                                             {64, 0xF13274},
                                                             {128, 0xC077EB},
                                                             {256, 0x0759D3},
                                                             {512, 0x2A2594},
                                                             {1024, 0xF2AA0D}}};

// The colours the chips had before: 8 and 1024 were two yellows that red-green deficiencies
// could not tell apart. Kept so that the check shows it would have failed them.
inline constexpr std::array<ChipColour, 10> kFormerChipColours = {{{2, 0x2EC4C9},
                                                                   {4, 0x4CCB5A},
                                                                   {8, 0xF7C531},
                                                                   {16, 0xFF9A2E},
                                                                   {32, 0xFF5F3D},
                                                                   {64, 0xFF4F8B},
                                                                   {128, 0xB257E8},
                                                                   {256, 0x3F86F2},
                                                                   {512, 0x4B45C9},
                                                                   {1024, 0xFFB81C}}};
