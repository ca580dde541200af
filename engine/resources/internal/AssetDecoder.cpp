#include "engine/resources/internal/AssetDecoder.h"

#include "engine/audio/SoundClip.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/BoundedJson.h"
#include "engine/resources/Template.h"
#include "engine/resources/internal/AtlasReader.h"
#include "engine/resources/internal/TemplateReader.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

void ReportBadFile(const std::string& file, std::string_view problem) {
    Log::Error(file + ": " + std::string(problem));
}

std::optional<Bytes> ReadReporting(const std::string& file) {
    std::optional<Bytes> bytes = ResourceFiles::Read(file);
    if (!bytes) ReportBadFile(file, "cannot be read");
    return bytes;
}

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The one member a template or atlas file holds.
const nlohmann::json* SoleMember(const nlohmann::json& document, const char* key,
                                 const std::string& file) {
    if (document.size() == 1) return &document[key];
    ReportBadFile(file, std::string("holds more than the \"") + key + "\" member");
    return nullptr;
}

std::optional<nlohmann::json> DocumentOfKind(const AssetDecoder::Found& found,
                                             AssetDecoder::JsonKind kind, const char* kindName) {
    std::optional<AssetDecoder::JsonFile> json = AssetDecoder::Json(found);
    if (!json) return std::nullopt;
    if (AssetDecoder::KindOf(json->document) == kind) return std::move(json->document);
    ReportBadFile(found.file, std::string("is not ") + kindName);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AssetDecoder::Text(const Found& found) {
    std::optional<Bytes> bytes = ReadReporting(found.file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<AssetDecoder::JsonFile> AssetDecoder::Json(const Found& found) {
    std::optional<std::string> text = Text(found);
    if (!text) return std::nullopt;
    std::string problem;
    std::optional<nlohmann::json> document = BoundedJson::Parse(*text, problem);
    if (document) return JsonFile{std::move(*text), std::move(*document)};
    ReportBadFile(found.file, "is not valid JSON: " + problem);
    return std::nullopt;
}

AssetDecoder::JsonKind AssetDecoder::KindOf(const nlohmann::json& document) {
    if (!document.is_object()) return JsonKind::Text;
    if (document.contains("template")) return JsonKind::Template;
    if (document.contains("atlas")) return JsonKind::Atlas;
    return JsonKind::Text;
}

std::shared_ptr<const Template> AssetDecoder::TemplateFrom(const nlohmann::json& document,
                                                           const std::string& file,
                                                           std::string name) {
    const nlohmann::json* description = SoleMember(document, "template", file);
    if (!description) return nullptr;
    std::string problem;
    std::vector<std::string> reports;
    std::shared_ptr<const Template> read;
    try {
        read = TemplateReader::Read(*description, std::move(name), problem, reports);
    } catch (const nlohmann::json::exception& error) {
        problem = error.what();  // a field reader that trusted the JSON's shape
    }
    // A template that fails is one line, its failure; what it could have lived with is moot.
    if (!read) ReportBadFile(file, problem);
    if (read)
        for (const std::string& report : reports) ReportBadFile(file, report);
    return read;
}

std::shared_ptr<SpriteAtlas> AssetDecoder::AtlasFrom(const nlohmann::json& document,
                                                     const std::string& file, std::string name) {
    const nlohmann::json* description = SoleMember(document, "atlas", file);
    if (!description) return nullptr;
    const std::string folder = FolderOf(file);
    AtlasReader reader(
        [&folder](const std::string& image, std::string& problem) -> std::shared_ptr<const Image> {
            std::optional<Bytes> bytes = ResourceFiles::Read(folder + image);
            std::shared_ptr<const Image> decoded = bytes ? Image::Decode(*bytes) : nullptr;
            if (!decoded) problem = "no readable image " + image;
            return decoded;
        });
    std::string problem;
    std::shared_ptr<SpriteAtlas> read = reader.Read(*description, std::move(name), problem);
    if (!read) ReportBadFile(file, problem);
    return read;
}

std::shared_ptr<const Template> AssetDecoder::TemplateFile(const Found& found, std::string name) {
    std::optional<nlohmann::json> document =
        DocumentOfKind(found, JsonKind::Template, "a template");
    return document ? TemplateFrom(*document, found.file, std::move(name)) : nullptr;
}

std::shared_ptr<SpriteAtlas> AssetDecoder::AtlasFile(const Found& found, std::string name) {
    std::optional<nlohmann::json> document =
        DocumentOfKind(found, JsonKind::Atlas, "a sprite atlas");
    return document ? AtlasFrom(*document, found.file, std::move(name)) : nullptr;
}

std::shared_ptr<Sprite> AssetDecoder::SpriteFile(const Found& found, std::string name) {
    std::optional<Bytes> bytes = ReadReporting(found.file);
    if (!bytes) return nullptr;
    std::shared_ptr<const Image> image = Image::Decode(*bytes);
    if (!image) {
        ReportBadFile(found.file, "is not a readable image");
        return nullptr;
    }
    const PixelRect whole{0, 0, image->Width(), image->Height()};
    return std::make_shared<Sprite>(std::move(name), image, whole);
}

std::shared_ptr<SoundClip> AssetDecoder::ClipFile(const Found& found, std::string name) {
    std::optional<Bytes> bytes = ReadReporting(found.file);
    if (!bytes) return nullptr;
    std::shared_ptr<SoundClip> clip = SoundClip::FromBytes(std::move(*bytes), std::move(name));
    if (!clip) ReportBadFile(found.file, "is not a readable sound");
    return clip;
}

}  // namespace engine
