/*
 * Advances tweens and sequences once per frame and hands out handles to them. Start and
 * NewSequence store a record in a slot pool and queue its slot in players_; AfterFrame walks that
 * queue, then drops the players that have ended. A tween that joins a sequence keeps its record in
 * tweens_, but PlaySteps advances it from then on instead of PlayTween. Callbacks can start, kill
 * or append in the middle of the walk, so the steps around them copy what they still need and look
 * slots up again.
 */
#include "engine/tween/internal/TweenSystem.h"

#include <utility>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

double FrameSeconds(bool realTime) {
    return realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

// Made during this frame: its time starts counting with the next frame.
bool IsNew(std::uint64_t madeInFrame) {
    return madeInFrame == Time::FrameCount();
}

// Removes the record first, so that the callback sees it ended and may start new ones.
// A record killed by its own last write has no completion.
template <class Record>
void CompleteIn(SlotPool<Record>& pool, std::uint32_t slot) {
    Record* record = pool.FindLive(slot);
    if (!record) return;
    // Moved to a local so that it outlives the removal of its record.
    std::function<void()> onComplete = std::move(record->onComplete);
    pool.Remove(slot);
    if (onComplete) onComplete();
}

}  // namespace

TweenHandle TweenSystem::Start(TweenRecord record) {
    record.madeInFrame = Time::FrameCount();
    const auto key = tweens_.Add(std::move(record));
    players_.push_back({false, key.slot});
    return TweenHandle(key.slot, key.generation);
}

TweenRecord* TweenSystem::Find(const TweenHandle& handle) {
    return tweens_.Find(handle.slot_, handle.generation_);
}

void TweenSystem::Kill(const TweenHandle& handle) {
    // Remove knows only the slot, so Find compares the generation first; an old handle must not
    // kill a newer tween in a reused slot.
    if (Find(handle)) tweens_.Remove(handle.slot_);
}

Sequence TweenSystem::NewSequence() {
    const auto key = sequences_.Add();
    sequences_.FindLive(key.slot)->madeInFrame = Time::FrameCount();
    players_.push_back({true, key.slot});
    return Sequence(key.slot, key.generation);
}

SequenceRecord* TweenSystem::Find(const Sequence& handle) {
    return sequences_.Find(handle.slot_, handle.generation_);
}

void TweenSystem::Kill(const Sequence& handle) {
    if (Find(handle)) KillSequence(handle.slot_);
}

void TweenSystem::Append(const Sequence& sequence, TweenHandle tween) {
    SequenceRecord* record = Find(sequence);
    if (!record) return;
    TweenRecord* member = Find(tween);
    // A second membership would let two sequences advance the same tween.
    if (!member || member->begun || member->inSequence) {
        Log::Warning(
            "tween: only a live tween that has not begun and is in no sequence can join one");
        return;
    }
    member->inSequence = true;
    record->steps.push_back({tween, {}});
}

void TweenSystem::AfterFrame() {
    // By index: callbacks may make new players, which wait for the next frame anyway.
    for (std::size_t i = 0; i < players_.size(); ++i) {
        // A copy, because a callback that starts a tween can grow players_ and move its elements.
        const Player player = players_[i];
        if (player.isSequence)
            PlaySequence(player.slot);
        else
            PlayTween(player.slot);
    }
    // Players hold no generation, so ended ones go before the pools release their slots; a stale
    // entry could otherwise match a newer record.
    std::erase_if(players_, [this](const Player& player) { return !IsPlaying(player); });
    tweens_.ReleaseRemoved();
    sequences_.ReleaseRemoved();
}

void TweenSystem::PlayTween(std::uint32_t slot) {
    TweenRecord* tween = tweens_.FindLive(slot);
    if (!tween || tween->inSequence || IsNew(tween->madeInFrame)) return;
    // Finished leads to onComplete; a Stopped tween is removed without it.
    switch (tween->Advance(FrameSeconds(tween->realTime)).state) {
        case TweenProgress::State::Running:
            return;
        case TweenProgress::State::Finished:
            CompleteIn(tweens_, slot);
            return;
        case TweenProgress::State::Stopped:
            tweens_.Remove(slot);
            return;
    }
}

void TweenSystem::PlaySequence(std::uint32_t slot) {
    SequenceRecord* sequence = sequences_.FindLive(slot);
    if (!sequence || IsNew(sequence->madeInFrame)) return;
    // A link that was set and has died takes the unfinished steps with it; an unset link sets no
    // limit.
    if (sequence->link.IsSet() && !sequence->link.IsAlive()) {
        KillSequence(slot);
        return;
    }
    if (PlaySteps(slot, FrameSeconds(sequence->realTime))) CompleteIn(sequences_, slot);
}

bool TweenSystem::PlaySteps(std::uint32_t slot, double seconds) {
    // The record stays in place while callbacks run, but they may end the sequence.
    while (SequenceRecord* sequence = sequences_.FindLive(slot)) {
        // Also true with no steps at all: an empty sequence completes the first time it is played.
        if (sequence->nextStep == sequence->steps.size()) return true;
        SequenceStep& step = sequence->steps[sequence->nextStep];
        if (step.IsCallback()) {
            // Moved out and counted as done before it runs, because the callback may append steps,
            // which can leave the step reference dangling.
            std::function<void()> callback = std::move(step.callback);
            ++sequence->nextStep;
            if (callback) callback();
            continue;
        }
        // Copied for the same reason: a setter may append while the tween advances, and the handle
        // is needed afterwards.
        const TweenHandle member = step.tween;
        TweenRecord* tween = Find(member);
        if (!tween) {  // killed while waiting: its turn is over at once
            ++sequence->nextStep;
            continue;
        }
        const TweenProgress progress = tween->Advance(seconds);
        if (progress.state == TweenProgress::State::Running) return false;
        // One stopped member ends the whole sequence; returning false keeps PlaySequence from
        // completing it.
        if (progress.state == TweenProgress::State::Stopped) {
            KillSequence(slot);
            return false;
        }
        // Unused time goes to the next step in the same frame: with 0.05 s to spend and 0.02 s
        // needed, the next tween gets 0.03 s.
        seconds = progress.leftover;
        ++sequence->nextStep;
        CompleteIn(tweens_, member.slot_);
    }
    return false;
}

void TweenSystem::KillSequence(std::uint32_t slot) {
    SequenceRecord* sequence = sequences_.FindLive(slot);
    if (!sequence) return;  // a setter of its tween killed it already
    // Waiting members must die here, as PlayTween skips tweens that are in a sequence and nothing
    // else would advance them.
    for (std::size_t i = sequence->nextStep; i < sequence->steps.size(); ++i)
        Kill(sequence->steps[i].tween);
    sequences_.Remove(slot);
}

bool TweenSystem::IsPlaying(const Player& player) {
    if (player.isSequence) return sequences_.IsLive(player.slot);
    const TweenRecord* tween = tweens_.FindLive(player.slot);
    // A tween that joined a sequence loses its own place in players_ and plays at the sequence's
    // place.
    return tween && !tween->inSequence;
}

}  // namespace engine
