#include "engine/resources/internal/ResourceFiles.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

std::string Join(std::string_view root, std::string_view path) {
    std::string joined(root);
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += path;
    return joined;
}

// Far above any asset. A size past it is no file to read: a folder's stream reports the
// largest offset there is as its size.
constexpr Sint64 kLargestFile = Sint64{1} << 30;

bool CanOpen(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return false;
    SDL_RWclose(stream);
    return true;
}

}  // namespace

std::optional<ResourceFiles::Found> ResourceFiles::Locate(
    std::string_view path, std::span<const std::string_view> extensions) const {
    // The byte would end the file name early, naming another file or a folder.
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    for (const std::string& root : roots_) {
        for (std::string_view extension : extensions) {
            std::string file = Join(root, path);
            file += extension;
            if (CanOpen(file)) return Found{std::move(file), std::string(extension)};
        }
    }
    return std::nullopt;
}

std::optional<std::vector<unsigned char>> ResourceFiles::Read(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return std::nullopt;
    const Sint64 size = SDL_RWsize(stream);
    const bool readable = size >= 0 && size <= kLargestFile;
    std::vector<unsigned char> bytes(readable ? static_cast<std::size_t>(size) : 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = SDL_RWread(stream, bytes.data() + done, 1, bytes.size() - done);
        if (got == 0) break;
        done += got;
    }
    SDL_RWclose(stream);
    if (!readable || done != bytes.size()) return std::nullopt;
    return bytes;
}

// Packaged assets cannot be listed through SDL's streams. An Android build needs an index of
// its folders written when the package is made, read here instead of the directory.
std::vector<std::string> ResourceFiles::ListNames(std::string_view folder,
                                                  std::string_view extension) const {
    std::vector<std::string> names;
    for (const std::string& root : roots_) {
        std::error_code error;
        std::filesystem::directory_iterator entry(Join(root, folder), error);
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            const std::filesystem::path& file = entry->path();
            if (entry->is_regular_file(error) && file.extension() == extension)
                names.push_back(file.stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
