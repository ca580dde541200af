#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/internal/ResourceFiles.h"

namespace engine {

class Template;
class SpriteAtlas;
class Sprite;
class SoundClip;

// Turns found files into assets. A file that does not make its asset is reported in one
// error line naming the file and the problem, and gives nothing.
class AssetDecoder {
public:
    using Found = ResourceFiles::Found;
    enum class JsonKind { Text, Template, Atlas };
    struct JsonFile {
        std::string text;
        nlohmann::json document;
    };

    static std::optional<std::string> Text(const Found& found);
    static std::optional<JsonFile> Json(const Found& found);
    static JsonKind KindOf(const nlohmann::json& document);

    // From a document already known to be of the kind; name is the asset's file name.
    static std::shared_ptr<const Template> TemplateFrom(const nlohmann::json& document,
                                                        const std::string& file, std::string name);
    static std::shared_ptr<SpriteAtlas> AtlasFrom(const nlohmann::json& document,
                                                  const std::string& file, std::string name);

    // From a file that must hold that kind of asset.
    static std::shared_ptr<const Template> TemplateFile(const Found& found, std::string name);
    static std::shared_ptr<SpriteAtlas> AtlasFile(const Found& found, std::string name);
    static std::shared_ptr<Sprite> SpriteFile(const Found& found, std::string name);
    static std::shared_ptr<SoundClip> ClipFile(const Found& found, std::string name);
};

}  // namespace engine
