#pragma once

#include <concepts>
#include <string_view>

#include "Valtrane/Framework/Extensions/ExtSceneObject.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

// Finding a transform, or a component, by path: the search of ExtSceneObject::FindSelf, the
// result written to self and returned (nullptr in both when nothing is found).
class ExtTransform {
public:
    static engine::Transform* FindSelf(engine::Transform*& self, std::string_view pathDesc,
                                       engine::Transform* parentGo = nullptr) {
        engine::SceneObject* found = Found(pathDesc, parentGo);
        self = found ? &found->GetTransform() : nullptr;
        return self;
    }
    static engine::Transform* FindSelf(engine::Transform*& self, std::string_view pathDesc,
                                       engine::SceneObject* parentGo) {
        return FindSelf(self, pathDesc, TransformOf(parentGo));
    }
    // The first component of kind C on the found object.
    template <std::derived_from<engine::Component> C>
    static C* FindSelf(C*& self, std::string_view pathDesc, engine::Transform* parentGo = nullptr) {
        engine::SceneObject* found = Found(pathDesc, parentGo);
        self = found ? found->GetComponent<C>() : nullptr;
        return self;
    }
    template <std::derived_from<engine::Component> C>
    static C* FindSelf(C*& self, std::string_view pathDesc, engine::SceneObject* parentGo) {
        return FindSelf(self, pathDesc, TransformOf(parentGo));
    }

private:
    static engine::SceneObject* Found(std::string_view pathDesc, engine::Transform* parentGo) {
        engine::SceneObject* found = nullptr;
        return ExtSceneObject::FindSelf(found, pathDesc, parentGo);
    }
    static engine::Transform* TransformOf(engine::SceneObject* go) {
        return go ? &go->GetTransform() : nullptr;
    }
};
