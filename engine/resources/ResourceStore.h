#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

// The game's assets by path, relative to a resource root and without file extension
// ("Data/config", "Prefabs/UI/GameingPanel", "Texture/SpriteAltas/theme").
//
// Roots are searched in order and the first that has a file for the path wins, so a folder
// put before the built-in root overrides single assets. Text (.json, .txt) is read whole.
// Every other asset is of a kind (AssetKind): templates (.json files with a "template" member,
// see TemplateReader) are the store's own; the modules that own other asset types describe
// their kinds (render: pictures and sprite atlases, audio: sound clips) and register them for
// the untyped loads. Loaded assets are shared: a path is loaded once per kind and kept until
// ReleaseUnused() finds that nothing else holds it. Nothing here throws or crashes: a missing
// asset is nothing; a broken file is nothing and one error line naming the file, and is not
// read again for that kind until ReleaseUnused().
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

    // The store of the running program; template fields look their assets up here.
    static ResourceStore& Shared();
    // The resources folder of the source tree.
    static std::string BuiltInRoot();
    // Makes a kind known to the untyped loads of every store (LoadAny, LoadAllTemplates), which
    // try its extensions after those of the kinds registered before it. Typed loads need no
    // registration. Registering a kind again does nothing.
    static void RegisterKind(const AssetKind& kind);

    const std::vector<std::string>& Roots() const;
    // Both forget the cached assets; those still held elsewhere stay valid.
    void SetRoots(std::vector<std::string> roots);
    void AddRoot(std::string root);  // searched after the others

    std::optional<std::string> LoadText(std::string_view path);
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // The asset of T's kind (its AssetTraits) at the path, or at "container#part" the part of
    // an asset of the kind its parts come from (a sprite of an atlas).
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(AssetTraits<std::remove_const_t<T>>::Kind(), path));
    }
    // The templates directly in a folder, with their file names, sorted by file name.
    // Files of other kinds are passed over.
    NamedTemplates LoadAllTemplates(std::string_view folder);
    // Whatever is at the path. In a root with several files for it, the first of .json, the
    // registered kinds' extensions (.png, .wav, .ogg), .txt; a .json is of the registered kind
    // whose member it holds, or else text.
    std::optional<Asset> LoadAny(std::string_view path);

    // Forgets the loaded assets that nothing outside the store holds, and those that only such
    // assets held; how many.
    std::size_t ReleaseUnused();

private:
    // Load<T>, untyped: the asset as a pointer to the kind's type.
    std::shared_ptr<void> Load(const AssetKind& kind, std::string_view path);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
