/*
 * Turns paths into shared assets: a path is looked up in the cache of its kind, then located among
 * the roots, decoded and cached. Typed loads know the kind and go through LoadFile; untyped ones
 * take it from the file's extension or, for .json, from the document's contents. Both use the same
 * caches, so an asset loaded one way is found by the other. Changing the roots empties the caches,
 * and ReleaseUnused drops what only they still hold.
 */
#include "engine/resources/ResourceStore.h"

#include <array>
#include <map>

#include "engine/core/CoreComponents.h"
#include "engine/resources/internal/AssetCache.h"
#include "engine/resources/internal/AssetDecoder.h"
#include "engine/resources/internal/AssetKinds.h"
#include "engine/resources/internal/ResourceFiles.h"

namespace engine {
namespace {

using Found = ResourceFiles::Found;
using Cache = AssetCache<void>;

constexpr std::array<std::string_view, 1> kJson = {".json"};
constexpr std::array<std::string_view, 2> kText = {".json", ".txt"};

// "Prefabs/UI/panel" gives "panel"; a path without a slash is returned whole.
std::string FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A failed load is not stored, so a null from the cache means "not loaded" and load runs again on
// the next call.
template <class Load>
std::shared_ptr<void> Cached(Cache& cache, std::string_view path, Load load) {
    if (std::shared_ptr<void> cached = cache.Find(path)) return cached;
    std::shared_ptr<void> loaded = load();
    if (loaded) cache.Put(path, loaded);
    return loaded;
}

// A null asset becomes nothing, so no Asset is built here with a kind but no object.
std::optional<Asset> AssetOf(const AssetKind& kind, std::shared_ptr<void> loaded) {
    if (!loaded) return std::nullopt;
    return Asset(kind, std::move(loaded));
}

std::optional<Asset> AssetOf(std::optional<std::string> text) {
    if (!text) return std::nullopt;
    return Asset(std::move(*text));
}

}  // namespace

struct ResourceStore::State {
    explicit State(std::vector<std::string> roots) : files(std::move(roots)) {}

    ResourceFiles files;
    // Map entries stay in place when others are added, so the reference LoadFile holds survives a
    // decoder that loads assets of another kind.
    std::map<const AssetKind*, Cache> caches;

    Cache& CacheOf(const AssetKind& kind) { return caches[&kind]; }

    void Forget() {
        for (auto& [kind, cache] : caches) cache.Clear();
    }

    // The cached asset, or the first file of one of the kind's extensions made into it.
    std::shared_ptr<void> LoadFile(const AssetKind& kind, std::string_view path) {
        Cache& cache = CacheOf(kind);
        return Cached(cache, path, [&]() -> std::shared_ptr<void> {
            // A broken path gives nothing without another read or error line; a missing file is
            // not marked, so it is looked for again.
            if (cache.IsBroken(path)) return nullptr;
            std::optional<Found> found = files.Locate(path, kind.extensions);
            if (!found) return nullptr;
            std::shared_ptr<void> decoded = AssetDecoder::FromFile(kind, *found, FileName(path));
            if (!decoded) cache.MarkBroken(path);
            return decoded;
        });
    }

    std::optional<Asset> LoadAnyJson(const Found& found, std::string_view path) {
        // An asset already cached under this path saves reading and parsing the file.
        for (const AssetKind* kind : AssetKinds::Json())
            if (auto cached = CacheOf(*kind).Find(path)) return Asset(*kind, cached);
        std::optional<AssetDecoder::JsonFile> json = AssetDecoder::Json(found);
        if (!json) return std::nullopt;
        const AssetKind* kind = AssetKinds::OfDocument(json->document);
        if (!kind) return Asset(std::move(json->text));
        return AssetOf(*kind, Cached(CacheOf(*kind), path, [&] {
            return AssetDecoder::FromDocument(*kind, json->document, found.file, FileName(path));
        }));
    }

    std::size_t ReleaseUnusedOnce() {
        std::size_t released = 0;
        for (auto& [kind, cache] : caches) released += cache.ReleaseUnused();
        return released;
    }
};

ResourceStore::ResourceStore() : ResourceStore(std::vector<std::string>{BuiltInRoot()}) {}

ResourceStore::ResourceStore(std::vector<std::string> roots)
    : state_(std::make_unique<State>(std::move(roots))) {
    // Templates and copies need the engine's own components, whoever loads first.
    RegisterCoreComponents();
}

ResourceStore::~ResourceStore() = default;

ResourceStore& ResourceStore::Shared() {
    static ResourceStore* shared = new ResourceStore;  // assets may outlive static teardown
    return *shared;
}

std::string ResourceStore::BuiltInRoot() {
    return TUMBRELIX_SOURCE_RESOURCES;
}

void ResourceStore::RegisterKind(const AssetKind& kind) {
    AssetKinds::Register(kind);
}

const std::vector<std::string>& ResourceStore::Roots() const {
    return state_->files.Roots();
}

// The caches are keyed by path without the root, and a path may now lead to a different file; the
// marks of broken files go too.
void ResourceStore::SetRoots(std::vector<std::string> roots) {
    state_->files.SetRoots(std::move(roots));
    state_->Forget();
}

void ResourceStore::AddRoot(std::string root) {
    state_->files.AddRoot(std::move(root));
    state_->Forget();
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) {
    std::optional<Found> found = state_->files.Locate(path, kText);
    return found ? AssetDecoder::Text(*found) : std::nullopt;
}

std::shared_ptr<const Template> ResourceStore::LoadTemplate(std::string_view path) {
    return Load<const Template>(path);
}

// Splits at the first '#': "Atlases/ui#button" loads "Atlases/ui" as the container, then findPart
// picks "button" from it. The part is not cached here, only its container. For a kind without
// partOf the whole string is the path.
std::shared_ptr<void> ResourceStore::Load(const AssetKind& kind, std::string_view path) {
    const std::size_t hash = kind.partOf ? path.find('#') : std::string_view::npos;
    if (hash == std::string_view::npos) return state_->LoadFile(kind, path);
    std::shared_ptr<void> container = Load(*kind.partOf, path.substr(0, hash));
    return container ? kind.findPart(container, path.substr(hash + 1)) : nullptr;
}

ResourceStore::NamedTemplates ResourceStore::LoadAllTemplates(std::string_view folder) {
    NamedTemplates found;
    std::string prefix(folder);
    // "Prefabs" and "main" join to "Prefabs/main"; an empty folder gets no slash.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const std::string& name : state_->files.ListNames(folder, ".json")) {
        const std::string path = prefix + name;
        std::optional<Found> file = state_->files.Locate(path, kJson);
        // LoadTemplate would log an error for a .json file of another kind. LoadAnyJson makes such
        // a file into its own kind's asset and caches it, and the check below passes it over.
        std::optional<Asset> asset = file ? state_->LoadAnyJson(*file, path) : std::nullopt;
        if (asset && asset->Is<Template>()) found.emplace_back(name, asset->AsTemplate());
    }
    return found;
}

std::optional<Asset> ResourceStore::LoadAny(std::string_view path) {
    State& state = *state_;
    std::optional<Found> found = state.files.Locate(path, AssetKinds::AnyExtensions());
    if (!found) return std::nullopt;
    const std::string& extension = found->extension;
    if (extension == ".json") return state.LoadAnyJson(*found, path);
    const AssetKind* kind = AssetKinds::OfExtension(extension);
    if (!kind) return AssetOf(AssetDecoder::Text(*found));
    return AssetOf(*kind, state.LoadFile(*kind, path));
}

std::size_t ResourceStore::ReleaseUnused() {
    // Until none is left: a template may hold the last shares of sprites and clips.
    std::size_t released = 0;
    while (std::size_t more = state_->ReleaseUnusedOnce()) released += more;
    return released;
}

}  // namespace engine
