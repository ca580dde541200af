#pragma once

#include <string>

// Operations on texts that read as methods of their first argument.
class ExtString {
public:
    // The text of the text asset at a path of the resource store (no extension). On failure
    // one error line naming the path and the empty text.
    static std::string ToReadTextByResLoad(const std::string& fullPathToRes);
};
