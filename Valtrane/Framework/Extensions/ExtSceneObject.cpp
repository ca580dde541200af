/*
 * Wraps engine calls on scene objects so that they can be chained. Template copies meet in CopyOf,
 * which looks up the template, copies it and fills the caller's pointer. Tweens are started by the
 * engine's factory and then pass through Tweened, which attaches the callback. Where a parent is
 * given as a transform, OwnerOf turns it into its object, and a null one stays null, meaning the
 * top level.
 */
#include "Valtrane/Framework/Extensions/ExtSceneObject.h"

#include <cstdio>

#include "Valtrane/Framework/Extensions/ExtLog.h"
#include "Valtrane/Framework/Extensions/MissingTemplateError.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::SceneObject;
using engine::Tweens::Axis;

// The tween is already made when it gets here; this only adds the completion callback and returns
// without waiting. An empty std::function is not attached, because calling one throws.
SceneObject& Tweened(SceneObject& go, engine::TweenHandle tween,
                     ExtSceneObject::Callback callback) {
    if (callback) tween.OnComplete(std::move(callback));
    return go;
}

SceneObject* OwnerOf(engine::Transform* transform) {
    return transform ? &transform->Owner() : nullptr;
}

// A plain name and a path take different lookups. The path lookup may return an inactive object,
// so its result is filtered here; an inactive match gives nullptr and no second match is tried.
SceneObject* FindActiveAt(std::string_view path) {
    if (path.find('/') == std::string_view::npos)
        return engine::SceneManager::FindActiveByName(path);
    SceneObject* found = engine::SceneManager::Find(path);
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

}  // namespace

void ExtSceneObject::DestroySelf(SceneObject& go) {
    engine::Destroy(&go);
}

SceneObject& ExtSceneObject::Hide(SceneObject& go) {
    go.SetActive(false);
    return go;
}

SceneObject& ExtSceneObject::Show(SceneObject& go) {
    go.SetActive(true);
    return go;
}

// The reference is tested before it is followed, so an absent object costs an error line and not a
// bad access.
bool ExtSceneObject::IsActive(engine::Ref<SceneObject> go) {
    if (go) return go->ActiveInHierarchy();
    ExtLog::ToLogError("go is null");
    return false;
}

// The copy goes to the top level and no pointer to it is handed back; a caller that needs the copy
// uses the overload with a parent.
SceneObject& ExtSceneObject::Instantiate(SceneObject& go) {
    // A plain copy: an inactive object stays inactive in its copy.
    engine::Instantiate(go, nullptr);
    return go;
}

SceneObject* ExtSceneObject::Instantiate(const SceneObject& obj, engine::Transform* parent) {
    // The copy is switched on even when obj is inactive, so an inactive object can serve as a
    // pattern; obj itself is not changed.
    SceneObject* copy = engine::Instantiate(obj, OwnerOf(parent));
    copy->SetActive(true);
    return copy;
}

// Null is refused here, so this call cannot be used to move an object to the top level.
SceneObject& ExtSceneObject::SetParent(SceneObject& go, SceneObject* parent, bool worldPosition) {
    if (!parent) {
        ExtLog::ToLogError("parent is null");
        return go;
    }
    go.SetParent(parent, worldPosition);
    return go;
}

// The roles are swapped for SetParent, whose result is the child; it is dropped so that the chain
// goes on with the parent.
SceneObject& ExtSceneObject::AddChildren(SceneObject& go, SceneObject& child, bool worldPosition) {
    SetParent(child, &go, worldPosition);
    return go;
}

SceneObject& ExtSceneObject::Name(SceneObject& go, std::string name) {
    go.SetName(std::move(name));
    return go;
}

engine::Transform* ExtSceneObject::Name(engine::Transform* transform, std::string name) {
    if (transform) transform->Owner().SetName(std::move(name));
    return transform;
}

SceneObject& ExtSceneObject::ToLogSelfPosition(SceneObject& go) {
    const engine::Vec3 position = go.GetTransform().Position();
    char text[96];
    // The position (1, 2.5, -3) gives "(1.00, 2.50, -3.00)". The size argument bounds the write:
    // huge coordinates, which can take 39 digits before the point, are cut off at the buffer's
    // end.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
    engine::Log::Info(text);
    return go;
}

SceneObject& ExtSceneObject::Position0(SceneObject& go) {
    return Position(go, {0, 0, 0});
}

SceneObject& ExtSceneObject::LocalPosition0(SceneObject& go) {
    return LocalPosition(go, {0, 0, 0});
}

SceneObject& ExtSceneObject::Position(SceneObject& go, engine::Vec3 vector3) {
    go.GetTransform().SetPosition(vector3);
    return go;
}

SceneObject& ExtSceneObject::LocalPosition(SceneObject& go, engine::Vec3 vector3) {
    go.GetTransform().SetLocalPosition(vector3);
    return go;
}

SceneObject& ExtSceneObject::LocalScale(SceneObject& go, float scale) {
    go.GetTransform().SetLocalScale(engine::Vec3(scale));
    return go;
}

SceneObject& ExtSceneObject::LocalScale0(SceneObject& go) {
    return LocalScale(go, 0);
}

SceneObject& ExtSceneObject::LocalScale1(SceneObject& go) {
    return LocalScale(go, 1);
}

// self is overwritten even when the store has no such template and the result is null, unlike in
// CopyOf, which leaves it alone on a miss.
std::shared_ptr<const engine::Template> ExtSceneObject::LoadRes(
    std::shared_ptr<const engine::Template>& self, const std::string& resPath) {
    self = engine::ResourceStore::Shared().LoadTemplate(resPath);
    return self;
}

// The template is checked before self is written, which is what keeps self unchanged on a miss.
// The two paths can differ: the log line shows resPath, while the exception gets the full
// templatePath that was looked up.
SceneObject* ExtSceneObject::CopyOf(const std::string& templatePath, const std::string& resPath,
                                    SceneObject* parent, SceneObject*& self) {
    const auto found = engine::ResourceStore::Shared().LoadTemplate(templatePath);
    if (!found) {
        engine::Log::Error("资源路径不存在：" + resPath);
        throw MissingTemplateError(templatePath);
    }
    // The local shared pointer keeps the template alive while its root is being copied.
    self = engine::Instantiate(*found->Root(), parent);
    return self;
}

SceneObject* ExtSceneObject::LoadRes(const std::string& objName, SceneObject*& self,
                                     const std::string& resPath, engine::Transform* trans) {
    // The strings are joined without a separator: "UI/" and "Coin" look up "UI/Coin", but "UI" and
    // "Coin" look up "UICoin". On a miss the log line shows only the resPath part.
    return CopyOf(resPath + objName, resPath, OwnerOf(trans), self);
}

SceneObject* ExtSceneObject::LoadResAndInstantiate(SceneObject*& self, const std::string& resPath,
                                                   engine::Ref<SceneObject> parent) {
    // The path serves as both lookup path and reported path, so the log line and the exception
    // agree here.
    return CopyOf(resPath, resPath, parent.Get(), self);
}

SceneObject* ExtSceneObject::LoadResAndInstantiate(SceneObject*& self, const std::string& resPath,
                                                   engine::Transform* parent) {
    return CopyOf(resPath, resPath, OwnerOf(parent), self);
}

SceneObject* ExtSceneObject::FindSelf(SceneObject*& self, std::string_view pathDesc,
                                      engine::Transform* parentGo) {
    // The parent decides the search: its descendants when given, otherwise the active objects of
    // the loaded scenes. A miss also overwrites self with nullptr, so an earlier pointer in it is
    // lost.
    self = parentGo ? parentGo->Owner().FindChild(pathDesc) : FindActiveAt(pathDesc);
    return self;
}

// endValue is the coordinate to arrive at, not a distance: from x = 2, an endValue of 5 moves the
// object by 3. The callback is moved along into the tween, as in the other tween methods.
SceneObject& ExtSceneObject::DoMoveX(SceneObject& go, float endValue, float duration,
                                     Callback callback) {
    return Tweened(go, engine::Tweens::MoveAxisTo(go, Axis::X, endValue, duration),
                   std::move(callback));
}

SceneObject& ExtSceneObject::DoMoveY(SceneObject& go, float endValue, float duration,
                                     Callback callback) {
    return Tweened(go, engine::Tweens::MoveAxisTo(go, Axis::Y, endValue, duration),
                   std::move(callback));
}

SceneObject& ExtSceneObject::DoMoveZ(SceneObject& go, float endValue, float duration,
                                     Callback callback) {
    return Tweened(go, engine::Tweens::MoveAxisTo(go, Axis::Z, endValue, duration),
                   std::move(callback));
}

// The local forms differ from those above only in the factory call: the end value is measured in
// the parent's space, so the two agree for an object without a parent.
SceneObject& ExtSceneObject::DoLocalMoveX(SceneObject& go, float endValue, float duration,
                                          Callback callback) {
    return Tweened(go, engine::Tweens::LocalMoveAxisTo(go, Axis::X, endValue, duration),
                   std::move(callback));
}

SceneObject& ExtSceneObject::DoLocalMoveY(SceneObject& go, float endValue, float duration,
                                          Callback callback) {
    return Tweened(go, engine::Tweens::LocalMoveAxisTo(go, Axis::Y, endValue, duration),
                   std::move(callback));
}

SceneObject& ExtSceneObject::DoLocalMoveZ(SceneObject& go, float endValue, float duration,
                                          Callback callback) {
    return Tweened(go, engine::Tweens::LocalMoveAxisTo(go, Axis::Z, endValue, duration),
                   std::move(callback));
}

SceneObject& ExtSceneObject::DoMove(SceneObject& go, engine::Vec3 endValue, float duration,
                                    Callback callback) {
    return Tweened(go, engine::Tweens::MoveTo(go, endValue, duration), std::move(callback));
}

SceneObject& ExtSceneObject::DoLocalMove(SceneObject& go, engine::Vec3 endValue, float duration,
                                         Callback callback) {
    return Tweened(go, engine::Tweens::LocalMoveTo(go, endValue, duration), std::move(callback));
}

// The single number is spread over the three axes, so an object with unequal scales ends up
// uniform: (1, 2, 1) with an endValue of 3 ends at (3, 3, 3).
SceneObject& ExtSceneObject::DoScale(SceneObject& go, float endValue, float duration,
                                     Callback callback) {
    return Tweened(go, engine::Tweens::ScaleTo(go, engine::Vec3(endValue), duration),
                   std::move(callback));
}
