#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// The live object an input script's target names, or nullptr; see InputScript for the forms.
SceneObject* FindScriptTarget(std::string_view target);
// The centre of the object's rectangle (or its position) on the screen, in pixels.
Vec2 ScreenCentreOf(const SceneObject& object);

}  // namespace engine
