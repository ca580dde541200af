#include "Scripts/Commom/DeadLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"

namespace {

// A chip not heard of for this long has left the line (steps come every 0.02 s).
constexpr double kGoneAfter = 0.06;
// Pulses per second at the start of a lingering and as its time runs out.
constexpr float kSlowPulse = 1.5f;
constexpr float kFastPulse = 7.0f;
// How strongly the red covers a chip whose time has run out.
constexpr float kDoomedRed = 0.85f;
// The glow's height over the line's at its fullest.
constexpr float kGlowSwell = 4.0f;
// The early warning: a slow breath between these strengths, half swollen.
constexpr float kBreathPerSecond = 0.6f;
constexpr float kBreathFaint = 0.3f;
constexpr float kBreathFull = 0.7f;
// The share of the lingering glow's swell that the breath keeps.
constexpr float kBreathSwell = 0.35f;
// How far a lingering chip's ring swells over the chip at the top of a pulse, and where it
// stands with reduced motion.
constexpr float kRingSwell = 0.14f;
constexpr float kRingSteady = 1.07f;

// From dark to full and back once a turn of `phase`.
float Wave(float phase) {
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
}

float Advance(float phase, float perSecond) {
    phase += engine::Time::DeltaTime() * perSecond;
    return phase - std::floor(phase);
}

void ShowWarning(engine::UiImage& warning, float spent) {
    engine::Color red = warning.GetColor();
    red.a = kDoomedRed * spent;
    warning.SetColor(red);
    warning.Owner().SetActive(true);
}

// The chip under the warning has left the play (back in the pool, or destroyed).
bool ChipIsGone(const engine::UiImage& warning) {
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
        it = lingering_.insert(it, {engine::Ref<engine::UiImage>(&warning), spent, 0, false});
    }
    // A clock that went back began a new lingering.
    if (spent < it->spent) it->warned = false;
    it->spent = spent;
    it->seenAt = engine::Time::GameTime();
    ShowWarning(warning, spent);
    if (!it->warned && spent >= WarnAt) {
        it->warned = true;
        AudioService::PlayMusic_Clip(WarningSound, 1);
    }
}

void DeadLine::OnFrame() {
    const double now = engine::Time::GameTime();
    float spent = 0;
    std::erase_if(lingering_, [&](const Lingering& each) {
        engine::UiImage* warning = each.warning.Get();
        const bool gone = !warning || ChipIsGone(*warning) || now - each.seenAt > kGoneAfter;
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
        glow->GetTransform().SetLocalScale({1, 1, 1});
        return PulseRings(kRingSteady);
    }
    phase_ = Advance(phase_, kSlowPulse + (kFastPulse - kSlowPulse) * spent);
    const float wave = Wave(phase_);
    const float strength = wave * fullest;
    glow->SetColor({1, 1, 1, strength});
    glow->GetTransform().SetLocalScale({1, 1 + (kGlowSwell - 1) * strength, 1});
    PulseRings(1 + kRingSwell * wave);
}

void DeadLine::Breathe(engine::UiImage& glow) {
    glow.Owner().SetActive(pileNear_);
    if (!pileNear_) {
        phase_ = 0;
        return;
    }
    float strength = kBreathFull;
    if (!GameData::MotionIsReduced()) {
        phase_ = Advance(phase_, kBreathPerSecond);
        strength = kBreathFaint + (kBreathFull - kBreathFaint) * Wave(phase_);
    }
    glow.SetColor({1, 1, 1, strength});
    glow.GetTransform().SetLocalScale({1, 1 + (kGlowSwell - 1) * kBreathSwell, 1});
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
