/*
 * Builds the file a decoder works on, from bytes or from a JSON member, and reads its neighbours.
 */
#include "engine/resources/AssetFile.h"

#include "engine/resources/internal/ResourceFiles.h"

namespace engine {
namespace {

// A null value, so that Member() has something to refer to for byte files.
const nlohmann::json kNoMember;

}  // namespace

AssetFile::AssetFile(std::string file, std::string name, std::vector<unsigned char> bytes)
    : file_(std::move(file)),
      name_(std::move(name)),
      bytes_(std::move(bytes)),
      member_(&kNoMember) {}

// Only the member's address is kept, so its document must outlive this object.
AssetFile::AssetFile(std::string file, std::string name, const nlohmann::json& member)
    : file_(std::move(file)), name_(std::move(name)), member_(&member) {}

std::optional<std::vector<unsigned char>> AssetFile::ReadBeside(std::string_view name) const {
    const std::size_t slash = file_.rfind('/');
    // "Texture/ui.json" gives "Texture/"; without a slash the folder is empty.
    std::string beside = slash == std::string::npos ? std::string() : file_.substr(0, slash + 1);
    beside += name;
    return ResourceFiles::Read(beside);
}

}  // namespace engine
