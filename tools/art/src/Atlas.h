#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

// Named sprites packed into one image plus the JSON index the engine reads.
class Atlas {
public:
    // 9-slice borders in pixels, in the engine's order: left, bottom, right, top.
    using Border = std::array<int, 4>;
    struct Sprite {
        std::string name;
        Canvas image;
        std::optional<Border> border;
    };

    explicit Atlas(int maxWidth) : maxWidth_(maxWidth) {}
    void add(std::string name, Canvas image, std::optional<Border> border = std::nullopt);
    const Sprite& sprite(const std::string& name) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }

    // Writes <folder>/<name>.png and <folder>/<name>.json.
    void write(const std::filesystem::path& folder, const std::string& name) const;

private:
    int maxWidth_;
    std::vector<Sprite> sprites_;
};
