/*
 * Maps the file type that the standard library reports for a path to a short phrase.
 */
#include "engine/platform/FileKind.h"

#include <filesystem>

namespace engine {

std::string NonFileKind(const std::string& path) {
    namespace fs = std::filesystem;
    // Given an error code, status reports failure through it instead of throwing; a missing path
    // falls to the default case.
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        default:
            return {};
    }
}

}  // namespace engine
