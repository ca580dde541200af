/*
 * Reads a located file and runs its kind's decoder on it, logging what goes wrong. Byte kinds go
 * from FromFile straight to Decode; JSON kinds pass through Json and FromDocument, which an
 * untyped load can also call with a document it has already parsed. Failures come back as null or
 * nothing after an error line, so callers need not log them again.
 */
#include "engine/resources/internal/AssetDecoder.h"

#include "engine/platform/Log.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/AssetKind.h"
#include "engine/resources/BoundedJson.h"
#include "engine/resources/internal/AssetKinds.h"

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

// A file that fails is one line, its failure; what its asset could have lived with is moot.
std::shared_ptr<void> Decode(const AssetKind& kind, AssetFile& file) {
    // Stays null when the decoder throws a JSON exception, which then ends like an ordinary
    // failure; other exceptions pass through.
    std::shared_ptr<void> decoded;
    try {
        decoded = kind.decode(file);
    } catch (const nlohmann::json::exception& error) {
        file.Fail(error.what());  // a reader that trusted the JSON's shape
    }
    if (!decoded)
        ReportBadFile(file.File(), file.Problem());
    else
        for (const std::string& report : file.Reports()) ReportBadFile(file.File(), report);
    return decoded;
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
    // The text goes along because an untyped load returns it when the document is of no registered
    // kind.
    if (document) return JsonFile{std::move(*text), std::move(*document)};
    ReportBadFile(found.file, "is not valid JSON: " + problem);
    return std::nullopt;
}

// The document must hold kind.jsonMember, which callers establish first, since the result of find
// is dereferenced unchecked. Given that, a size other than 1 means further members: an "atlas"
// beside a "version" makes 2 and is refused.
std::shared_ptr<void> AssetDecoder::FromDocument(const AssetKind& kind,
                                                 const nlohmann::json& document,
                                                 const std::string& file, std::string name) {
    // The one member the file holds.
    if (document.size() != 1) {
        ReportBadFile(file, "holds more than the \"" + std::string(kind.jsonMember) + "\" member");
        return nullptr;
    }
    // The asset refers into the document, which the caller keeps alive until Decode is done.
    AssetFile asset(file, std::move(name), *document.find(kind.jsonMember));
    return Decode(kind, asset);
}

std::shared_ptr<void> AssetDecoder::FromFile(const AssetKind& kind, const Found& found,
                                             std::string name) {
    // An empty jsonMember marks a kind decoded from raw bytes.
    if (kind.jsonMember.empty()) {
        std::optional<Bytes> bytes = ReadReporting(found.file);
        if (!bytes) return nullptr;
        AssetFile asset(found.file, std::move(name), std::move(*bytes));
        return Decode(kind, asset);
    }
    std::optional<JsonFile> json = Json(found);
    if (!json) return nullptr;
    if (AssetKinds::Holds(json->document, kind))
        return FromDocument(kind, json->document, found.file, std::move(name));
    ReportBadFile(found.file, "is not " + std::string(kind.jsonDescription));
    return nullptr;
}

}  // namespace engine
