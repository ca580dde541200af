#pragma once

namespace engine {

class SceneObject;

// Copies a template or a live object with its whole tree and components. References that
// point inside the copied tree are re-pointed to the copies; others keep their targets.
// The copy becomes the last child of parent (or a root of the active scene) and keeps the
// source's local placement; it is created (OnCreated) once it is whole.
// Components of types that were never registered are not copied (one error line).
SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr);

}  // namespace engine
