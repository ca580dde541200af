#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Template;
class Sprite;
class SpriteAtlas;
class SoundClip;

// The game's assets by path, relative to a resource root and without file extension
// ("Data/config", "Prefabs/UI/GameingPanel", "Texture/SpriteAltas/theme").
//
// Roots are searched in order and the first that has a file for the path wins, so a folder
// put before the built-in root overrides single assets. Kinds by file:
//   text      .json, .txt          read whole
//   template  .json with a top-level "template" member (see TemplateReader)
//   atlas     .json with a top-level "atlas" member, and its image (see AtlasReader)
//   sprite    .png                 the whole picture
//   sound     .wav, .ogg
// Loaded assets are shared: a path is loaded once per kind and kept until ReleaseUnused()
// finds that nothing else holds it. Nothing here throws or crashes: a missing asset is
// nothing; a broken file is nothing and one error line naming the file, and is not read again
// until ReleaseUnused().
// Main thread only.
class ResourceStore {
public:
    using NamedTemplates = std::vector<std::pair<std::string, std::shared_ptr<const Template>>>;

    // Searches the built-in resources only.
    ResourceStore();
    explicit ResourceStore(std::vector<std::string> roots);
    ~ResourceStore();
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // The store of the running program; template fields look their sprites up here.
    static ResourceStore& Shared();
    // The resources folder of the source tree.
    static std::string BuiltInRoot();

    const std::vector<std::string>& Roots() const;
    // Both forget the cached assets; those still held elsewhere stay valid.
    void SetRoots(std::vector<std::string> roots);
    void AddRoot(std::string root);  // searched after the others

    std::optional<std::string> LoadText(std::string_view path);
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // A picture ("Sprites/bg") or one sprite of an atlas ("Texture/SpriteAltas/ui#button").
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view path);
    std::shared_ptr<SoundClip> LoadSoundClip(std::string_view path);
    // The templates directly in a folder, with their file names, sorted by file name.
    // Files of other kinds are passed over.
    NamedTemplates LoadAllTemplates(std::string_view folder);
    // Whatever is at the path. In a root with several files for it, the first of .json,
    // .png, .wav, .ogg, .txt; a .json is a template, an atlas or else text.
    std::optional<Asset> LoadAny(std::string_view path);

    // Forgets the loaded assets that nothing outside the store holds; how many.
    std::size_t ReleaseUnused();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
