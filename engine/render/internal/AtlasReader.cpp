/*
 * Checks the JSON of an atlas and builds its sprites, all sharing one decoded image. Read
 * validates the outer object, loads the image, then passes each entry to ReadSprite, which checks
 * member names, rectangle and border in that order. The first failure fills in problem and ends
 * the whole read, so a partly built atlas is never returned.
 */
#include "engine/render/internal/AtlasReader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// Refuses fractions, strings and null, and writes to the target only on success. A number written
// as 3.0 is a float to the JSON library and is refused too.
bool ReadInt(const nlohmann::json& value, int& to) {
    if (!value.is_number_integer()) return false;
    const long long whole = value.get<long long>();
    // Kept well inside int so that sums of coordinates cannot overflow.
    if (whole < -(1 << 24) || whole > (1 << 24)) return false;
    to = static_cast<int>(whole);
    return true;
}

// Refusing unknown members makes a misspelt optional one, such as "boarder", an error instead of a
// border that is silently ignored.
bool HasOnly(const nlohmann::json& object, std::initializer_list<std::string_view> keys,
             std::string& problem) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            problem = "unknown member " + key;
            return false;
        }
    }
    return true;
}

std::optional<PixelRect> ReadRect(const nlohmann::json& entry, const Image& image,
                                  std::string& problem) {
    PixelRect rect;
    // A missing member is read as null, which ReadInt refuses, so missing and mistyped values
    // share one message. The value calls need an object, which ReadSprite has made sure of.
    if (!ReadInt(entry.value("x", nlohmann::json()), rect.x) ||
        !ReadInt(entry.value("y", nlohmann::json()), rect.y) ||
        !ReadInt(entry.value("w", nlohmann::json()), rect.w) ||
        !ReadInt(entry.value("h", nlohmann::json()), rect.h)) {
        problem = "x, y, w and h must be whole numbers";
        return std::nullopt;
    }
    // A rectangle may touch the far edge: in an image 256 wide, x 200 with w 56 ends at 256 and
    // passes, while w 57 is refused.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > image.Width() ||
        rect.y + rect.h > image.Height()) {
        problem = "rectangle outside the image";
        return std::nullopt;
    }
    return rect;
}

std::optional<SpriteBorder> ReadBorder(const nlohmann::json& entry, const PixelRect& rect,
                                       std::string& problem) {
    SpriteBorder border;
    // Without the member the border is all zero, which makes the sprite one that scales as a
    // whole.
    if (!entry.contains("border")) return border;
    const nlohmann::json& value = entry["border"];
    std::array<int, 4> sides{};
    bool valid = value.is_array() && value.size() == sides.size();
    // The valid test comes first, so a value that is no array of four is never indexed and the
    // loop stops at the first bad side.
    for (std::size_t i = 0; valid && i < sides.size(); ++i)
        valid = ReadInt(value[i], sides[i]) && sides[i] >= 0;
    border = {sides[0], sides[1], sides[2], sides[3]};
    // Opposite margins may use up the sprite but not overlap: on a width of 32, left 10 and right
    // 22 pass, and right 23 fails.
    if (!valid || border.left + border.right > rect.w || border.bottom + border.top > rect.h) {
        problem = "border must be [left, bottom, right, top] within the sprite";
        return std::nullopt;
    }
    return border;
}

std::shared_ptr<Sprite> ReadSprite(const std::string& name, const nlohmann::json& entry,
                                   const std::shared_ptr<const Image>& image,
                                   std::string& problem) {
    if (!entry.is_object()) {
        problem = "must be an object";
        return nullptr;
    }
    if (!HasOnly(entry, {"x", "y", "w", "h", "border"}, problem)) return nullptr;
    std::optional<PixelRect> rect = ReadRect(entry, *image, problem);
    if (!rect) return nullptr;
    std::optional<SpriteBorder> border = ReadBorder(entry, *rect, problem);
    if (!border) return nullptr;
    return std::make_shared<Sprite>(name, image, *rect, *border);
}

}  // namespace

std::shared_ptr<SpriteAtlas> AtlasReader::Read(const nlohmann::json& atlas, std::string name,
                                               std::string& problem) const {
    if (!atlas.is_object()) {
        problem = "\"atlas\" must be an object";
        return nullptr;
    }
    if (!HasOnly(atlas, {"image", "sprites"}, problem)) return nullptr;
    const nlohmann::json image = atlas.value("image", nlohmann::json());
    const nlohmann::json sprites = atlas.value("sprites", nlohmann::json());
    if (!image.is_string() || !sprites.is_object()) {
        problem = "an atlas needs an \"image\" path and a \"sprites\" object";
        return nullptr;
    }
    // Loaded before the sprites because each rectangle is checked against its size; the loader
    // sets problem itself when it fails.
    std::shared_ptr<const Image> pixels = loadImage_(image.get<std::string>(), problem);
    if (!pixels) return nullptr;
    SpriteAtlas::SpriteMap map;
    for (const auto& [spriteName, entry] : sprites.items()) {
        std::shared_ptr<Sprite> sprite = ReadSprite(spriteName, entry, pixels, problem);
        if (!sprite) {
            // Puts the name in front of the inner message, as in "sprite 2: rectangle outside the
            // image".
            problem = "sprite " + spriteName + ": " + problem;
            return nullptr;
        }
        // The keys of a parsed JSON object are unique, so no sprite is dropped here.
        map.emplace(spriteName, std::move(sprite));
    }
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(map));
}

}  // namespace engine
