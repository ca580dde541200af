#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AssetFile;

// One kind of asset the resource store makes from files, caches and shares by path. The module
// that owns the asset's type describes the kind, so that the store needs to know nothing of
// the type: render describes sprites and atlases, audio sound clips; templates are the store's
// own. A kind lives as long as the program (a function-local static, say).
struct AssetKind {
    // The asset made from its file as a T (its AssetTraits), or nullptr after file.Fail.
    using Decode = std::shared_ptr<void> (*)(AssetFile& file);
    // The part of a container asset by name, or nullptr.
    using FindPart = std::shared_ptr<void> (*)(const std::shared_ptr<void>& container,
                                               std::string_view name);

    // The extensions of its files, in the order tried at a path: {".png"}, {".json"}.
    std::vector<std::string_view> extensions = {};
    // For a kind kept in .json files: the one top-level member that tells it from the other
    // .json kinds ("atlas"), and what a .json file of another kind is said not to be
    // ("a sprite atlas").
    std::string_view jsonMember = {};
    std::string_view jsonDescription = {};
    Decode decode = nullptr;
    // For a kind whose assets are also parts of another kind's: "Atlases/ui#button" names the
    // part "button" of the partOf asset at "Atlases/ui".
    const AssetKind* partOf = nullptr;
    FindPart findPart = nullptr;
};

// Specialised beside each asset type T, naming its kind:
//   template <> struct AssetTraits<Sprite> { static const AssetKind& Kind(); };
template <class T>
struct AssetTraits;

}  // namespace engine
