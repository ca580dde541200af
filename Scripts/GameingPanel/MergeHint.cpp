/*
 * Shows its owner while GameData has no merge recorded; the first merge hides it and records that,
 * and later calls return at the inactive owner.
 */
#include "Scripts/GameingPanel/MergeHint.h"

#include "Scripts/Data/GameData.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"

void MergeHint::Init() {
    Owner().SetActive(!GameData::GetInstance()->MergeLearned());
}

void MergeHint::Merged() {
    if (!Owner().ActiveSelf()) return;
    Owner().SetActive(false);
    GameData::GetInstance()->MergeLearned(true);
}

namespace {
const engine::ComponentRegistrar<MergeHint> registrar([] {
    engine::ComponentRegistry::Register<MergeHint>("MergeHint");
});
}
