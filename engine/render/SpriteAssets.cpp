/*
 * Tells the resource store how to turn .png files and atlas JSON into sprites. Each kind is a
 * table of file extensions and plain functions that pass assets as shared_ptr<void>. The sprite
 * kind also names the atlas kind as its container, with FindSprite to take one sprite out of a
 * decoded atlas.
 */
#include "engine/render/SpriteAssets.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/internal/AtlasReader.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

std::shared_ptr<void> DecodePicture(AssetFile& file) {
    std::shared_ptr<const Image> image = Image::Decode(file.Bytes());
    if (!image) {
        file.Fail("is not a readable image");
        return nullptr;
    }
    // Covers the full image and leaves the border at zero, so a plain picture is never sliced.
    const PixelRect whole{0, 0, image->Width(), image->Height()};
    return std::make_shared<Sprite>(file.Name(), image, whole);
}

std::shared_ptr<void> DecodeAtlas(AssetFile& file) {
    // The loader holds file by reference, which is sound because the reader does not outlive this
    // call.
    AtlasReader reader(
        [&file](const std::string& image, std::string& problem) -> std::shared_ptr<const Image> {
            std::optional<std::vector<unsigned char>> bytes = file.ReadBeside(image);
            // A file that cannot be read and one that cannot be decoded both end as null here and
            // share one message.
            std::shared_ptr<const Image> decoded = bytes ? Image::Decode(*bytes) : nullptr;
            if (!decoded) problem = "no readable image " + image;
            return decoded;
        });
    std::string problem;
    std::shared_ptr<SpriteAtlas> read = reader.Read(file.Member(), file.Name(), problem);
    if (!read) file.Fail(std::move(problem));
    return read;
}

// The cast is valid only for a pointer that DecodeAtlas made, which the partOf link below stands
// for.
std::shared_ptr<void> FindSprite(const std::shared_ptr<void>& atlas, std::string_view name) {
    return std::static_pointer_cast<SpriteAtlas>(atlas)->Find(name);
}

}  // namespace

const AssetKind& AssetTraits<SpriteAtlas>::Kind() {
    static const AssetKind kind{
        .extensions = {".json"},
        .jsonMember = "atlas",
        .jsonDescription = "a sprite atlas",
        .decode = &DecodeAtlas,
    };
    return kind;
}

const AssetKind& AssetTraits<Sprite>::Kind() {
    // Built on the first call, so the order in which source files are initialised does not matter;
    // the atlas kind it points to is built on the way and lives as long.
    static const AssetKind kind{
        .extensions = {".png"},
        .decode = &DecodePicture,
        .partOf = &AssetTraits<SpriteAtlas>::Kind(),
        .findPart = &FindSprite,
    };
    return kind;
}

void RegisterSpriteAssets() {
    ResourceStore::RegisterKind(AssetTraits<SpriteAtlas>::Kind());
    ResourceStore::RegisterKind(AssetTraits<Sprite>::Kind());
}

}  // namespace engine
