#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file text reads and appends in the device's file system. Texts are UTF-8.
class TextFile {
public:
    // The file's text: a UTF-8 byte-order mark is dropped, UTF-16 (either order, by its mark)
    // is converted to UTF-8, anything else is taken as UTF-8. Nothing when there is no file (a
    // directory is none) or it cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path);
    // Appends the text to an existing file as UTF-8, without a mark; false when it cannot be
    // opened or written. A missing file is not created.
    static bool Append(const std::string& path, std::string_view text);
    // Whether a file (not a directory) is there.
    static bool Exists(const std::string& path);
};
