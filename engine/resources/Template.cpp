/*
 * Makes templates loadable as an asset kind: Kind() describes their files to the store, and
 * DecodeTemplate passes the member to TemplateReader and its problems back to the file.
 */
#include "engine/resources/Template.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/internal/TemplateReader.h"

namespace engine {
namespace {

std::shared_ptr<void> DecodeTemplate(AssetFile& file) {
    std::string problem;
    std::vector<std::string> reports;
    std::shared_ptr<const Template> read =
        TemplateReader::Read(file.Member(), file.Name(), problem, reports);
    if (!read) {
        file.Fail(std::move(problem));
        return nullptr;
    }
    for (std::string& report : reports) file.Report(std::move(report));
    // A shared_ptr<void> cannot take a pointer to const; LoadTemplate hands the object out as
    // const again.
    return std::const_pointer_cast<Template>(read);
}

}  // namespace

Template::Template(std::string name, std::unique_ptr<SceneObject> root)
    : name_(std::move(name)), root_(std::move(root)) {}

// Defined here because unique_ptr needs the complete SceneObject to delete it.
Template::~Template() = default;

// Kinds are compared by address, so every call must return this one object.
const AssetKind& AssetTraits<Template>::Kind() {
    static const AssetKind kind{
        .extensions = {".json"},
        .jsonMember = "template",
        .jsonDescription = "a template",
        .decode = &DecodeTemplate,
    };
    return kind;
}

}  // namespace engine
