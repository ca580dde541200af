#pragma once

#include <memory>
#include <string>

#include "engine/resources/AssetKind.h"

namespace engine {

class SceneObject;

// A scene-object tree read from a template file, kept outside every scene. Copies are made
// with Instantiate(*tmpl.Root(), parent); the template itself is never updated.
class Template {
public:
    Template(std::string name, std::unique_ptr<SceneObject> root);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The template's file name, without folder and extension.
    const std::string& Name() const { return name_; }
    const SceneObject* Root() const { return root_.get(); }

private:
    std::string name_;
    std::unique_ptr<SceneObject> root_;
};

// Templates are .json files with a "template" member (see TemplateReader).
template <>
struct AssetTraits<Template> {
    static const AssetKind& Kind();
};

}  // namespace engine
