/*
 * Forwards calls on a sequence handle to the record that TweenSystem holds for it. The record is
 * looked up anew on each call, and when none is found the call changes nothing and chaining goes
 * on.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/internal/TweenSystem.h"

namespace engine {

SequenceRecord* Sequence::Record() const {
    // A default-made handle has generation 0 and is answered without asking for the tween system.
    if (generation_ == 0) return nullptr;
    return TweenSystem::Get().Find(*this);
}

Sequence& Sequence::Append(TweenHandle tween) {
    if (Record()) TweenSystem::Get().Append(*this, tween);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The unset tween handle is what marks the step as a callback.
    if (SequenceRecord* record = Record()) record->steps.push_back({{}, std::move(callback)});
    return *this;
}

// A pause is a tween with no property to write, started and then appended like any other.
Sequence& Sequence::AppendInterval(float seconds) {
    if (!Record()) return *this;
    TweenRecord pause;
    pause.duration = seconds;
    return Append(TweenSystem::Get().Start(std::move(pause)));
}

Sequence& Sequence::OnComplete(std::function<void()> onComplete) {
    if (SequenceRecord* record = Record()) record->onComplete = std::move(onComplete);
    return *this;
}

Sequence& Sequence::SetRealTime(bool realTime) {
    if (SequenceRecord* record = Record()) record->realTime = realTime;
    return *this;
}

Sequence& Sequence::LinkTo(SceneObject& owner) {
    if (SequenceRecord* record = Record()) record->link = &owner;
    return *this;
}

bool Sequence::IsActive() const {
    return Record() != nullptr;
}

void Sequence::Kill() {
    if (Record()) TweenSystem::Get().Kill(*this);
}

}  // namespace engine
