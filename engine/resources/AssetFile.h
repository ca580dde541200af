#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One file found for an asset path, as its kind's decoder gets it (see AssetKind). Whatever
// the decoder says is wrong becomes an error line naming the file.
class AssetFile {
public:
    // A file of a kind not kept in JSON, with its bytes.
    AssetFile(std::string file, std::string name, std::vector<unsigned char> bytes);
    // A .json file, with its kind's member.
    AssetFile(std::string file, std::string name, const nlohmann::json& member);

    // The root, the path and the extension.
    const std::string& File() const { return file_; }
    // The asset's name: its file name without folder and extension.
    const std::string& Name() const { return name_; }
    // The whole file, for a kind not kept in JSON; the decoder may take it.
    std::vector<unsigned char>& Bytes() { return bytes_; }
    // The value of the kind's top-level member, for a kind kept in JSON.
    const nlohmann::json& Member() const { return *member_; }
    // A file named relative to this file's folder ("ui.png" beside "ui.json"), or nothing when
    // it cannot be read.
    std::optional<std::vector<unsigned char>> ReadBeside(std::string_view name) const;

    // Why the file makes no asset; the one line reported for it.
    void Fail(std::string problem) { problem_ = std::move(problem); }
    // A problem the asset can live with, reported when the asset is made after all.
    void Report(std::string problem) { reports_.push_back(std::move(problem)); }
    // What the store reports for the file.
    const std::string& Problem() const { return problem_; }
    const std::vector<std::string>& Reports() const { return reports_; }

private:
    std::string file_;
    std::string name_;
    std::vector<unsigned char> bytes_;
    const nlohmann::json* member_ = nullptr;
    std::string problem_;
    std::vector<std::string> reports_;
};

}  // namespace engine
