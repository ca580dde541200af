#pragma once

namespace engine {

class Component;
class SceneObject;

// Destroys at the end of the current frame. The object stays present until then.
// A null pointer, or an object already asked for, is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);

// Destroys at once: lifecycle calls (children first), then the memory. Handles to the object
// and to everything below it stop being alive. A template (detached root) is left to its owner.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);

}  // namespace engine
