/*
 * Serves scene objects from a list of copies of one template, made ahead of demand and reused by
 * switching their active flag. The constructor fills the list through Initialize and MakeCopy;
 * GetObject searches it as a ring from mCurrentIndex and falls back on MakeCopy when nothing is
 * free and the pool is not locked. After UnInitialize there is no template left, so MakeCopy just
 * logs an error and yields nullptr.
 */
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/platform/Log.h"

ObjectPool::ObjectPool(std::string poolName, const engine::SceneObject* templ, std::int32_t count,
                       engine::SceneObject* parent, std::shared_ptr<const void> templateOwner)
    : poolCount(count),
      trans(parent),
      mPoolName(std::move(poolName)),
      mTemplate(templ),
      mTemplateOwner(std::move(templateOwner)) {
    Initialize();
}

engine::SceneObject* ObjectPool::MakeCopy() {
    // Without a template (never given, or forgotten) there is nothing to copy.
    if (!mTemplate) {
        engine::Log::Error("object pool " + mPoolName + " has no template to copy");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(*mTemplate, trans.Get());
    objPool.emplace_back(copy);
    return copy;
}

void ObjectPool::Initialize() {
    for (std::int32_t i = 0; i < poolCount; ++i)
        if (engine::SceneObject* copy = MakeCopy()) copy->SetActive(false);
}

void ObjectPool::UnInitialize() {
    // Cleared before the owner is released, since that owner may be all that keeps the template
    // alive.
    mTemplate = nullptr;
    mTemplateOwner.reset();
    objPool.clear();
}

engine::SceneObject* ObjectPool::GetObject() {
    const std::int32_t count = static_cast<std::int32_t>(objPool.size());
    for (std::int32_t i = 0; i < count; ++i) {
        // With 4 copies and mCurrentIndex 3 the search visits 3, 0, 1, 2. An empty list skips the
        // loop, so count is not 0 here.
        const std::int32_t index = (i + mCurrentIndex) % count;
        engine::SceneObject* candidate = objPool[index].Get();
        // A copy destroyed from outside is passed over, never handed out.
        if (!candidate || candidate->ActiveSelf()) continue;
        mCurrentIndex = (index + 1) % count;
        candidate->SetActive(true);
        return candidate;
    }
    if (lockPoolCount) return nullptr;
    engine::SceneObject* grown = MakeCopy();
    // A copy of an inactive template would look free to the next request.
    if (grown) grown->SetActive(true);
    return grown;
}

bool ObjectPool::Contains(const engine::SceneObject* go) const {
    // The null test matters: the reference to a destroyed copy yields null too and would match a
    // null go.
    return go && std::any_of(objPool.begin(), objPool.end(),
                             [go](const auto& copy) { return copy.Get() == go; });
}

void ObjectPool::RecycleObject(engine::SceneObject* go) {
    if (Contains(go)) go->SetActive(false);
}

void ObjectPool::RecycleAllObject() {
    for (const auto& copy : objPool)
        if (engine::SceneObject* object = copy.Get(); object && object->ActiveSelf())
            object->SetActive(false);
}
