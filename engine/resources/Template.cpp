#include "engine/resources/Template.h"

#include "engine/core/SceneObject.h"

namespace engine {

Template::Template(std::string name, std::unique_ptr<SceneObject> root)
    : name_(std::move(name)), root_(std::move(root)) {}

Template::~Template() = default;

}  // namespace engine
