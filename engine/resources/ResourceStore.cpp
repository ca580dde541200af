#include "engine/resources/ResourceStore.h"

#include "engine/core/CoreComponents.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/internal/AssetCache.h"
#include "engine/resources/internal/AssetDecoder.h"
#include "engine/resources/internal/ResourceFiles.h"

namespace engine {
namespace {

using Found = ResourceFiles::Found;
using JsonKind = AssetDecoder::JsonKind;

std::string FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <class T, class Load>
std::shared_ptr<T> Cached(AssetCache<T>& cache, std::string_view path, Load load) {
    if (std::shared_ptr<T> cached = cache.Find(path)) return cached;
    std::shared_ptr<T> loaded = load();
    if (loaded) cache.Put(path, loaded);
    return loaded;
}

template <class T>
std::optional<Asset> AssetOf(std::shared_ptr<T> loaded) {
    if (!loaded) return std::nullopt;
    return Asset(std::move(loaded));
}

std::optional<Asset> AssetOf(std::optional<std::string> text) {
    if (!text) return std::nullopt;
    return Asset(std::move(*text));
}

}  // namespace

struct ResourceStore::State {
    explicit State(std::vector<std::string> roots) : files(std::move(roots)) {}

    ResourceFiles files;
    AssetCache<const Template> templates;
    AssetCache<SpriteAtlas> atlases;
    AssetCache<Sprite> sprites;
    AssetCache<SoundClip> clips;

    void Forget() {
        templates.Clear();
        atlases.Clear();
        sprites.Clear();
        clips.Clear();
    }

    // The cached asset, or the first file of one of the extensions made into it.
    template <class T>
    std::shared_ptr<T> Load(AssetCache<T>& cache, std::string_view path,
                            std::initializer_list<std::string_view> extensions,
                            std::shared_ptr<T> (*decode)(const Found&, std::string)) {
        return Cached(cache, path, [&]() -> std::shared_ptr<T> {
            if (cache.IsBroken(path)) return nullptr;
            std::optional<Found> found = files.Locate(path, extensions);
            if (!found) return nullptr;
            std::shared_ptr<T> decoded = decode(*found, FileName(path));
            if (!decoded) cache.MarkBroken(path);
            return decoded;
        });
    }

    std::optional<Asset> LoadAnyJson(const Found& found, std::string_view path) {
        if (auto cached = templates.Find(path)) return Asset(cached);
        if (auto cached = atlases.Find(path)) return Asset(cached);
        std::optional<AssetDecoder::JsonFile> json = AssetDecoder::Json(found);
        if (!json) return std::nullopt;
        switch (AssetDecoder::KindOf(json->document)) {
            case JsonKind::Template:
                return AssetOf(Cached(templates, path, [&] {
                    return AssetDecoder::TemplateFrom(json->document, found.file, FileName(path));
                }));
            case JsonKind::Atlas:
                return AssetOf(Cached(atlases, path, [&] {
                    return AssetDecoder::AtlasFrom(json->document, found.file, FileName(path));
                }));
            case JsonKind::Text:
                break;
        }
        return Asset(std::move(json->text));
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

const std::vector<std::string>& ResourceStore::Roots() const {
    return state_->files.Roots();
}

void ResourceStore::SetRoots(std::vector<std::string> roots) {
    state_->files.SetRoots(std::move(roots));
    state_->Forget();
}

void ResourceStore::AddRoot(std::string root) {
    state_->files.AddRoot(std::move(root));
    state_->Forget();
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) {
    std::optional<Found> found = state_->files.Locate(path, {".json", ".txt"});
    return found ? AssetDecoder::Text(*found) : std::nullopt;
}

std::shared_ptr<const Template> ResourceStore::LoadTemplate(std::string_view path) {
    return state_->Load(state_->templates, path, {".json"}, &AssetDecoder::TemplateFile);
}

std::shared_ptr<Sprite> ResourceStore::LoadSprite(std::string_view path) {
    const std::size_t hash = path.find('#');
    if (hash == std::string_view::npos)
        return state_->Load(state_->sprites, path, {".png"}, &AssetDecoder::SpriteFile);
    std::shared_ptr<SpriteAtlas> atlas = LoadAtlas(path.substr(0, hash));
    return atlas ? atlas->Find(path.substr(hash + 1)) : nullptr;
}

std::shared_ptr<SpriteAtlas> ResourceStore::LoadAtlas(std::string_view path) {
    return state_->Load(state_->atlases, path, {".json"}, &AssetDecoder::AtlasFile);
}

std::shared_ptr<SoundClip> ResourceStore::LoadSoundClip(std::string_view path) {
    return state_->Load(state_->clips, path, {".wav", ".ogg"}, &AssetDecoder::ClipFile);
}

ResourceStore::NamedTemplates ResourceStore::LoadAllTemplates(std::string_view folder) {
    NamedTemplates found;
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const std::string& name : state_->files.ListNames(folder, ".json")) {
        const std::string path = prefix + name;
        std::optional<Found> file = state_->files.Locate(path, {".json"});
        std::optional<Asset> asset = file ? state_->LoadAnyJson(*file, path) : std::nullopt;
        if (asset && asset->Is(AssetKind::Template)) found.emplace_back(name, asset->AsTemplate());
    }
    return found;
}

std::optional<Asset> ResourceStore::LoadAny(std::string_view path) {
    State& state = *state_;
    std::optional<Found> found =
        state.files.Locate(path, {".json", ".png", ".wav", ".ogg", ".txt"});
    if (!found) return std::nullopt;
    const std::string& extension = found->extension;
    if (extension == ".json") return state.LoadAnyJson(*found, path);
    if (extension == ".txt") return AssetOf(AssetDecoder::Text(*found));
    if (extension == ".png")
        return AssetOf(state.Load(state.sprites, path, {".png"}, &AssetDecoder::SpriteFile));
    return AssetOf(state.Load(state.clips, path, {".wav", ".ogg"}, &AssetDecoder::ClipFile));
}

std::size_t ResourceStore::ReleaseUnused() {
    // Templates first: their components may hold the last shares of sprites and clips.
    std::size_t released = state_->templates.ReleaseUnused();
    released += state_->atlases.ReleaseUnused();
    released += state_->sprites.ReleaseUnused();
    released += state_->clips.ReleaseUnused();
    return released;
}

}  // namespace engine
