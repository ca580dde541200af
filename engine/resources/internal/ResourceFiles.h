#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files behind asset paths: an ordered list of root folders, the first that has a file
// wins. Files are read through SDL's streams so that packaged assets (an Android APK) read
// the same as loose files.
class ResourceFiles {
public:
    struct Found {
        std::string file;       // the root, the path and the extension
        std::string extension;  // ".json", ".png", ...
    };

    explicit ResourceFiles(std::vector<std::string> roots) : roots_(std::move(roots)) {}

    const std::vector<std::string>& Roots() const { return roots_; }
    void SetRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
    void AddRoot(std::string root) { roots_.push_back(std::move(root)); }

    // The first file for path, trying each root in turn and each extension in order there;
    // nothing for a path holding a NUL byte.
    std::optional<Found> Locate(std::string_view path,
                                std::span<const std::string_view> extensions) const;
    // The whole file, or nothing when it cannot be read (a folder, a file over a gigabyte).
    static std::optional<std::vector<unsigned char>> Read(const std::string& file);
    // The names (without extension) of the files with that extension directly in folder,
    // over all roots, sorted and without repeats.
    std::vector<std::string> ListNames(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::string> roots_;
};

}  // namespace engine
