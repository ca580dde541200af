#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Image;
class SpriteAtlas;

// Reads the "atlas" member of an atlas file:
//   { "atlas": { "image": "theme.png",
//                "sprites": { "2": { "x": 0, "y": 0, "w": 256, "h": 256,
//                                    "border": [0, 0, 0, 0] }, ... } } }
// The image path is relative to the atlas file's folder. x, y is the top-left corner of the
// sprite in image pixels; border is the 9-slice border [left, bottom, right, top] (optional).
class AtlasReader {
public:
    // Gives the decoded image named by "image", or nullptr with a problem.
    using ImageLoader =
        std::function<std::shared_ptr<const Image>(const std::string& image, std::string& problem)>;

    explicit AtlasReader(ImageLoader loadImage) : loadImage_(std::move(loadImage)) {}

    // The atlas, or nullptr with the first problem found.
    std::shared_ptr<SpriteAtlas> Read(const nlohmann::json& atlas, std::string name,
                                      std::string& problem) const;

private:
    ImageLoader loadImage_;
};

}  // namespace engine
