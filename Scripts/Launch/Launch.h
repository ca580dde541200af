#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepRoutine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

// The loading screen: loads the scene "Main" in the background, moves a bar and a percentage
// towards the real progress with a smoothing step each frame, and lets the switch happen once
// the bar reads 100 percent.
class Launch : public engine::Component {
    friend struct LaunchFields;

public:
    static inline const std::string EntryScene = "Main";

    void OnStart() override { StartGame(); }
    void OnFrame() override;

private:
    void StartGame();
    engine::StepRoutine AsyncLoading();

    engine::Ref<engine::UiImage> loadingSlider;
    engine::Ref<engine::Text> loadingText;
    // Share of the remaining gap closed per second.
    float loadingSpeed = 1.0f;
    float targetValue = 0;
    std::shared_ptr<engine::SceneLoad> operation;
    bool isStart = false;
};
