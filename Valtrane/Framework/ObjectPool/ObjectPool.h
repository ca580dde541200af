#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Interchangeable copies of one template object. A copy is free while its own active flag is
// off: handing it out activates it, taking it back deactivates it. The pool grows by one copy
// when nothing is free, unless it is locked. The copies belong to the scene; the pool never
// destroys one. Main thread only.
class ObjectPool {
public:
    // Pre-fills poolCount copies under trans. `templateOwner` keeps a loaded template alive.
    ObjectPool(std::string poolName, const engine::SceneObject* templ, std::int32_t poolCount,
               engine::SceneObject* trans, std::shared_ptr<const void> templateOwner = nullptr);

    const std::string& poolName() const { return mPoolName; }

    // Makes another poolCount copies, inactive.
    void Initialize();
    // Forgets the template and every copy; the copies stay in the scene as they are.
    void UnInitialize();
    void SetLockPool(bool locked) { lockPoolCount = locked; }
    // A free copy, activated; a new copy when none is free; nullptr when locked and full.
    engine::SceneObject* GetObject();
    // Deactivates the copy where it is; ignores objects this pool did not make.
    void RecycleObject(engine::SceneObject* go);
    void RecycleAllObject();
    bool Contains(const engine::SceneObject* go) const;

    // Every copy made, in order; never shrinks except by UnInitialize.
    std::vector<engine::Ref<engine::SceneObject>> objPool;
    std::int32_t poolCount;
    bool lockPoolCount = false;
    // Where the next search for a free copy starts.
    std::int32_t mCurrentIndex = 0;
    engine::Ref<engine::SceneObject> trans;

private:
    engine::SceneObject* MakeCopy();

    std::string mPoolName;
    const engine::SceneObject* mTemplate;
    std::shared_ptr<const void> mTemplateOwner;
};
