#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/internal/ResourceFiles.h"

namespace engine {

struct AssetKind;

// Turns found files into assets of their kinds. A file that does not make its asset is
// reported in one error line naming the file and the problem, and gives nothing; problems an
// asset lives with are lines naming the file too.
class AssetDecoder {
public:
    using Found = ResourceFiles::Found;
    struct JsonFile {
        std::string text;
        nlohmann::json document;
    };

    static std::optional<std::string> Text(const Found& found);
    static std::optional<JsonFile> Json(const Found& found);

    // From a document already known to be of the kind; name is the asset's file name.
    static std::shared_ptr<void> FromDocument(const AssetKind& kind, const nlohmann::json& document,
                                              const std::string& file, std::string name);
    // From a file that must hold that kind of asset.
    static std::shared_ptr<void> FromFile(const AssetKind& kind, const Found& found,
                                          std::string name);
};

}  // namespace engine
