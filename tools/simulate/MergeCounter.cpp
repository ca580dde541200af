/*
 * Keeps a listener on the recycle event for the counter's lifetime and adds one under the value of
 * each chip handed back; null and objects without a chip component are skipped.
 */
#include "tools/simulate/MergeCounter.h"

#include "Scripts/GameingPanel/GameObjectItem.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/core/SceneObject.h"

namespace {

using Listener = CallBack<engine::SceneObject*>;

}  // namespace

MergeCounter::MergeCounter() {
    EventCenter::AddEvent(UIEvent::EventType::RecycleObject, Listener(this, &MergeCounter::Count));
}

MergeCounter::~MergeCounter() {
    // Without this the event centre would be left with a listener to a destroyed counter.
    EventCenter::RemoveEvent(UIEvent::EventType::RecycleObject,
                             Listener(this, &MergeCounter::Count));
}

void MergeCounter::Count(engine::SceneObject* absorbed) {
    // Taking a chip back keeps its value until it is drawn again.
    if (const GameObjectItem* chip = absorbed ? absorbed->GetComponent<GameObjectItem>() : nullptr)
        ++merges_[chip->ChipValue()];
}
