#pragma once

#include <string_view>

namespace engine {

// Codes as UI toolkits number them, so that templates can give them as numbers.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// How a text is to be drawn, in layout units; the painter turns it into pixels. Lines are
// separated by '\n'; a line is not wrapped. With bestFit the font size is the largest from
// minSize to maxSize at which the text fits its box (fontSize is then not used).
struct TextLook {
    std::string_view text;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
};

}  // namespace engine
