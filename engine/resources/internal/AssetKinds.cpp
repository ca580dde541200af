/*
 * Keeps one process-wide table of asset kinds, which Register fills and the lookups read to tell
 * what an untyped file holds. Kinds with a JSON member are matched against a document's top-level
 * members, the others by file extension; when several match, the one registered first wins. The
 * spans handed out view the table's own vectors, so they must not be held across a Register.
 */
#include "engine/resources/internal/AssetKinds.h"

#include <algorithm>

#include "engine/resources/Template.h"

namespace engine {
namespace {

struct Known {
    std::vector<const AssetKind*> json;
    std::vector<const AssetKind*> files;
    std::vector<std::string_view> anyExtensions;

    Known() {
        json.push_back(&AssetTraits<Template>::Kind());
        anyExtensions = {".json", ".txt"};
    }

    void Add(const AssetKind& kind) {
        if (!kind.jsonMember.empty()) return json.push_back(&kind);
        files.push_back(&kind);
        // New extensions go in before the last entry, which keeps ".txt" at the end: adding ".png"
        // and ".jpg" gives ".json", ".png", ".jpg", ".txt".
        for (std::string_view extension : kind.extensions)
            if (std::find(anyExtensions.begin(), anyExtensions.end(), extension) ==
                anyExtensions.end())
                anyExtensions.insert(anyExtensions.end() - 1, extension);
    }

    bool Has(const AssetKind& kind) const {
        // Compares addresses, not contents, so a kind must be a single object that outlives the
        // table.
        return std::find(json.begin(), json.end(), &kind) != json.end() ||
               std::find(files.begin(), files.end(), &kind) != files.end();
    }
};

Known& TheKnown() {
    static Known known;
    return known;
}

}  // namespace

void AssetKinds::Register(const AssetKind& kind) {
    Known& known = TheKnown();
    if (!known.Has(kind)) known.Add(kind);
}

std::span<const AssetKind* const> AssetKinds::Json() {
    return TheKnown().json;
}

std::span<const std::string_view> AssetKinds::AnyExtensions() {
    return TheKnown().anyExtensions;
}

const AssetKind* AssetKinds::OfDocument(const nlohmann::json& document) {
    if (!document.is_object()) return nullptr;
    for (const AssetKind* kind : TheKnown().json)
        if (document.contains(kind->jsonMember)) return kind;
    return nullptr;
}

bool AssetKinds::Holds(const nlohmann::json& document, const AssetKind& kind) {
    // A registered kind that claims the document settles it: one with the members of two
    // registered kinds is only of the earlier. The check below is for kinds not registered.
    if (const AssetKind* known = OfDocument(document)) return known == &kind;
    return document.is_object() && document.contains(kind.jsonMember);
}

const AssetKind* AssetKinds::OfExtension(std::string_view extension) {
    for (const AssetKind* kind : TheKnown().files)
        if (std::find(kind->extensions.begin(), kind->extensions.end(), extension) !=
            kind->extensions.end())
            return kind;
    return nullptr;
}

}  // namespace engine
