#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Template;
}

// Scene-object operations that read as methods of the object and return it for chaining:
// show and hide, copy, re-parent, rename, place and scale, load templates from the resource
// store, find by path, animate.
class ExtSceneObject {
public:
    using Callback = std::function<void()>;

    // At the end of the frame, with its children.
    static void DestroySelf(engine::SceneObject& go);
    static engine::SceneObject& Hide(engine::SceneObject& go);
    static engine::SceneObject& Show(engine::SceneObject& go);
    // Active in the hierarchy; false with the error line "go is null" for an absent object.
    static bool IsActive(engine::Ref<engine::SceneObject> go);
    // Makes a copy and returns the original.
    static engine::SceneObject& Instantiate(engine::SceneObject& go);
    // An active copy under parent (at the top level for nullptr) with obj's local placement.
    static engine::SceneObject* Instantiate(const engine::SceneObject& obj,
                                            engine::Transform* parent);
    // Moves go under parent: with worldPosition its world placement stays, otherwise its local
    // values do. A null parent changes nothing and writes the error line "parent is null".
    static engine::SceneObject& SetParent(engine::SceneObject& go, engine::SceneObject* parent,
                                          bool worldPosition = false);
    // SetParent(child, go, worldPosition); returns go, the parent.
    static engine::SceneObject& AddChildren(engine::SceneObject& go, engine::SceneObject& child,
                                            bool worldPosition = false);
    static engine::SceneObject& Name(engine::SceneObject& go, std::string name);
    // Renames the transform's object; nullptr for a null transform.
    static engine::Transform* Name(engine::Transform* transform, std::string name);
    // One information line: the world position as "(x.xx, y.yy, z.zz)".
    static engine::SceneObject& ToLogSelfPosition(engine::SceneObject& go);

    static engine::SceneObject& Position0(engine::SceneObject& go);
    static engine::SceneObject& LocalPosition0(engine::SceneObject& go);
    static engine::SceneObject& Position(engine::SceneObject& go, engine::Vec3 vector3);
    static engine::SceneObject& LocalPosition(engine::SceneObject& go, engine::Vec3 vector3);
    static engine::SceneObject& LocalScale(engine::SceneObject& go, float scale);
    static engine::SceneObject& LocalScale0(engine::SceneObject& go);
    static engine::SceneObject& LocalScale1(engine::SceneObject& go);

    // The template at resPath (no copy, no log); written to self and returned.
    static std::shared_ptr<const engine::Template> LoadRes(
        std::shared_ptr<const engine::Template>& self, const std::string& resPath);
    // Copies of templates, written to self and returned. The copying forms look the template
    // up at resPath + objName (joined as they are) or resPath, copy it to the top level, then
    // under a present parent keeping the copy's local values. Without a template: the error
    // line "资源路径不存在：" + resPath, self untouched, and MissingTemplateError is thrown.
    static engine::SceneObject* LoadRes(const std::string& objName, engine::SceneObject*& self,
                                        const std::string& resPath,
                                        engine::Transform* trans = nullptr);
    static engine::SceneObject* LoadResAndInstantiate(
        engine::SceneObject*& self, const std::string& resPath,
        engine::Ref<engine::SceneObject> parent = nullptr);
    static engine::SceneObject* LoadResAndInstantiate(engine::SceneObject*& self,
                                                      const std::string& resPath,
                                                      engine::Transform* parent);

    // The object at pathDesc (a name or a slash-separated path), written to self and returned;
    // nullptr in both when there is none. Without a parent: an active object in the loaded
    // scenes (a path starts at a root). With one: its descendant, inactive ones included.
    static engine::SceneObject* FindSelf(engine::SceneObject*& self, std::string_view pathDesc,
                                         engine::Transform* parentGo = nullptr);

    // Tweens with the default easing on scaled game time, started now; callback (if any) is
    // called once the end value is reached. Each returns go at once.
    static engine::SceneObject& DoMoveX(engine::SceneObject& go, float endValue, float duration = 1,
                                        Callback callback = {});
    static engine::SceneObject& DoMoveY(engine::SceneObject& go, float endValue, float duration = 1,
                                        Callback callback = {});
    static engine::SceneObject& DoMoveZ(engine::SceneObject& go, float endValue, float duration = 1,
                                        Callback callback = {});
    static engine::SceneObject& DoLocalMoveX(engine::SceneObject& go, float endValue,
                                             float duration = 1, Callback callback = {});
    static engine::SceneObject& DoLocalMoveY(engine::SceneObject& go, float endValue,
                                             float duration = 1, Callback callback = {});
    static engine::SceneObject& DoLocalMoveZ(engine::SceneObject& go, float endValue,
                                             float duration = 1, Callback callback = {});
    static engine::SceneObject& DoMove(engine::SceneObject& go, engine::Vec3 endValue,
                                       float duration = 1, Callback callback = {});
    static engine::SceneObject& DoLocalMove(engine::SceneObject& go, engine::Vec3 endValue,
                                            float duration = 1, Callback callback = {});
    // To the uniform local scale (endValue, endValue, endValue).
    static engine::SceneObject& DoScale(engine::SceneObject& go, float endValue, float duration = 1,
                                        Callback callback = {});

private:
    static engine::SceneObject* CopyOf(const std::string& templatePath, const std::string& resPath,
                                       engine::SceneObject* parent, engine::SceneObject*& self);
};
