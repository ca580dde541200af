#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetKind.h"

namespace engine {

// The kinds known to untyped loads, in the order they were registered; templates come first.
class AssetKinds {
public:
    // Again for a kind already known does nothing.
    static void Register(const AssetKind& kind);
    // The kinds kept in .json files.
    static std::span<const AssetKind* const> Json();
    // The extensions an untyped load tries at a path, in order: ".json", those of the other
    // kinds, ".txt".
    static std::span<const std::string_view> AnyExtensions();
    // The kind of a parsed .json document, by its top-level member; nullptr for text.
    static const AssetKind* OfDocument(const nlohmann::json& document);
    // Whether a parsed .json document is of the kind, registered or not.
    static bool Holds(const nlohmann::json& document, const AssetKind& kind);
    // The kind not kept in JSON whose files have that extension, or nullptr.
    static const AssetKind* OfExtension(std::string_view extension);
};

}  // namespace engine
