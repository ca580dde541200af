#include "Scripts/Launch/Launch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/ComponentType.h"
#include "engine/loop/Time.h"
#include "engine/resources/ResourceStore.h"

namespace {

// A load that is ready but held back reports this much.
constexpr float kReadyProgress = 0.9f;
constexpr float kSnap = 0.01f;

// The music the play panel starts, decoded whole into the resource store, which keeps it for
// the panel: decoded as the panel opened, it held up the frame of pressing PLAY.
void DecodeMusicAhead() {
    engine::ResourceStore::Shared().Load<engine::SoundClip>(DefaultConst::AudioPath +
                                                            DefaultConst::bg);
}

}  // namespace

void Launch::StartGame() {
    if (engine::UiImage* bar = loadingSlider.Get()) bar->SetFillAmount(0);
    isStart = true;
    StartRoutine(AsyncLoading());
}

engine::StepRoutine Launch::AsyncLoading() {
    operation = engine::SceneManager::LoadAsync(EntryScene);
    // The scene manager names a scene it does not know.
    if (!operation) co_return;
    operation->SetAllowActivation(false);
    std::shared_ptr<engine::SceneLoad> load = operation;
    // Once the loading screen shows, where a wait is expected.
    co_await engine::NextFrame{};
    DecodeMusicAhead();
    // Named, not a temporary: GCC 12 destroys a temporary of a suspended co_await twice.
    const engine::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
}

void Launch::OnFrame() {
    // Nothing to show before the load starts, or when it could not.
    if (!isStart || !operation) return;
    targetValue = operation->Progress() >= kReadyProgress ? 1.0f : operation->Progress();
    engine::UiImage* bar = loadingSlider.Get();
    float fill = bar ? bar->FillAmount() : 0;
    if (targetValue != fill) {
        const float k = std::clamp(engine::Time::DeltaTime() * loadingSpeed, 0.0f, 1.0f);
        fill += (targetValue - fill) * k;
        if (std::fabs(fill - targetValue) < kSnap) fill = targetValue;
        if (bar) bar->SetFillAmount(fill);
    }
    const int percent = static_cast<int>(fill * 100);
    if (engine::Text* text = loadingText.Get()) text->SetText(std::to_string(percent) + "%");
    if (percent == 100) operation->SetAllowActivation(true);
}

// Registers Launch with its template fields when the registry is first used.
struct LaunchFields {
    static void Register() {
        engine::ComponentRegistry::Register<Launch>("Launch")
            .Field("loadingSlider", &Launch::loadingSlider)
            .Field("loadingText", &Launch::loadingText);
    }
};

namespace {
const engine::ComponentRegistrar<Launch> registrar(&LaunchFields::Register);
}
