/*
 * Gathers the reports of lingering chips and turns them into one look for the line. Linger adds or
 * refreshes an entry in lingering_ and colours that chip's warning; OnFrame drops entries that are
 * stale or whose chip has left, and hands the largest share of time spent among the rest to Show.
 * Show pulses the glow and the rings, or leaves the glow to Breathe when no entry remains. Pulse
 * and breath share phase_, so only one of them may advance it in a frame.
 */
#include "Scripts/Commom/DeadLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Tunables.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"

namespace {

// From dark to full and back once a turn of `phase`.
float Wave(float phase) {
    // Phase 0 gives 0, 0.25 gives 0.5 and 0.5 gives 1.
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
}

// Adds to the phase rather than working it out from the time, so a changing rate does not make the
// wave jump. Only the fraction is kept: 0.95 plus 0.1 gives 0.05.
float Advance(float phase, float perSecond) {
    phase += engine::Time::DeltaTime() * perSecond;
    return phase - std::floor(phase);
}

void ShowWarning(engine::UiImage& warning, float spent) {
    engine::Color red = warning.GetColor();
    red.a = Tunables::LineDoomedRed * spent;
    warning.SetColor(red);
    warning.Owner().SetActive(true);
}

// The chip under the warning has left the play (back in the pool, or destroyed).
bool ChipIsGone(const engine::UiImage& warning) {
    // Asks the parent, since the warning's own active flag is switched by this class and says
    // nothing of the chip.
    const engine::SceneObject* chip = warning.Owner().Parent();
    return !(chip ? chip : &warning.Owner())->ActiveInHierarchy();
}

}  // namespace

void DeadLine::Linger(engine::UiImage& warning, float spent) {
    spent = std::clamp(spent, 0.0f, 1.0f);
    auto it = std::find_if(lingering_.begin(), lingering_.end(),
                           [&](const Lingering& each) { return each.warning.Get() == &warning; });
    if (it == lingering_.end()) {
        // The first chip on the line starts its pulses from dark, whatever the breath was at.
        if (lingering_.empty()) phase_ = 0;
        // Inserting may move the list's storage, so the returned iterator has to replace the old
        // one.
        it = lingering_.insert(it, {engine::Ref<engine::UiImage>(&warning), spent, 0, false});
    }
    // A clock that went back began a new lingering.
    if (spent < it->spent) it->warned = false;
    it->spent = spent;
    // Each report renews the entry; after LineGoneAfter without one, OnFrame lets it go.
    it->seenAt = engine::Time::GameTime();
    ShowWarning(warning, spent);
    if (!it->warned && spent >= Tunables::LineWarnAt) {
        it->warned = true;
        AudioService::PlayMusic_Clip(WarningSound, 1);
    }
}

void DeadLine::OnFrame() {
    const double now = engine::Time::GameTime();
    float spent = 0;
    // The test also does work: it hides the warnings of the entries it drops and takes the maximum
    // over those it keeps. It must finish before Show, which reads whether the list is empty.
    std::erase_if(lingering_, [&](const Lingering& each) {
        engine::UiImage* warning = each.warning.Get();
        const bool gone =
            !warning || ChipIsGone(*warning) || now - each.seenAt > Tunables::LineGoneAfter;
        if (gone && warning) warning->Owner().SetActive(false);
        if (!gone) spent = std::max(spent, each.spent);
        return gone;
    });
    time = spent;
    Show(spent);
}

void DeadLine::Show(float spent) {
    if (engine::SceneObject* solid = _solid.Get()) solid->SetActive(!lingering_.empty());
    engine::UiImage* glow = Required(_glow, *this, "_glow");
    if (!glow) return;
    if (lingering_.empty()) return Breathe(*glow);
    // Stronger as the time runs out.
    const float fullest = 0.35f + 0.65f * spent;
    glow->Owner().SetActive(true);
    // With reduced motion neither the glow nor the rings flash or swell: the glow only brightens.
    if (GameData::MotionIsReduced()) {
        glow->SetColor({1, 1, 1, fullest});
        // Set back to 1 in case reduced motion was switched on in the middle of a swell.
        glow->GetTransform().SetLocalScale({1, 1, 1});
        return PulseRings(Tunables::LineRingSteady);
    }
    phase_ = Advance(phase_, Tunables::LineSlowPulse +
                                 (Tunables::LineFastPulse - Tunables::LineSlowPulse) * spent);
    const float wave = Wave(phase_);
    // With half the time spent, fullest is 0.35 + 0.65 * 0.5 = 0.675, and the glow reaches that
    // where the wave is 1.
    const float strength = wave * fullest;
    glow->SetColor({1, 1, 1, strength});
    glow->GetTransform().SetLocalScale({1, 1 + (Tunables::LineGlowSwell - 1) * strength, 1});
    PulseRings(1 + Tunables::LineRingSwell * wave);
}

void DeadLine::Breathe(engine::UiImage& glow) {
    glow.Owner().SetActive(pileNear_);
    if (!pileNear_) {
        // The next breath then begins at its faintest.
        phase_ = 0;
        return;
    }
    float strength = Tunables::LineBreathFull;
    if (!GameData::MotionIsReduced()) {
        phase_ = Advance(phase_, Tunables::LineBreathPerSecond);
        strength = Tunables::LineBreathFaint +
                   (Tunables::LineBreathFull - Tunables::LineBreathFaint) * Wave(phase_);
    }
    glow.SetColor({1, 1, 1, strength});
    glow.GetTransform().SetLocalScale(
        {1, 1 + (Tunables::LineGlowSwell - 1) * Tunables::LineBreathSwell, 1});
}

void DeadLine::PulseRings(float scale) {
    for (const Lingering& each : lingering_)
        if (engine::UiImage* warning = each.warning.Get())
            if (engine::SceneObject* ring = warning->Owner().FindChild(RingName))
                ring->GetTransform().SetLocalScale({scale, scale, 1});
}

// Registers DeadLine with its template fields when the registry is first used.
struct DeadLineFields {
    static void Register() {
        engine::ComponentRegistry::Register<DeadLine>("DeadLine")
            .Field("time", &DeadLine::time)
            .Field("_glow", &DeadLine::_glow)
            .Field("_solid", &DeadLine::_solid);
    }
};

namespace {
const engine::ComponentRegistrar<DeadLine> registrar(&DeadLineFields::Register);
}
