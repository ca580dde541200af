/*
 * Turns calls on a tween handle into changes of the record found by its slot and generation.
 * Setters write straight into that record, so a second call replaces the earlier value or
 * callback, and with no record found they do nothing. Kill leaves the lookup to TweenSystem.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/internal/TweenSystem.h"

namespace engine {

TweenRecord* TweenHandle::Record() const {
    if (generation_ == 0) return nullptr;
    return TweenSystem::Get().Find(*this);
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

void TweenHandle::Kill() {
    if (generation_ != 0) TweenSystem::Get().Kill(*this);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* record = Record()) record->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (TweenRecord* record = Record()) record->realTime = realTime;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
    if (TweenRecord* record = Record()) record->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::LinkTo(SceneObject& owner) {
    if (TweenRecord* record = Record()) record->link = &owner;
    return *this;
}

}  // namespace engine
