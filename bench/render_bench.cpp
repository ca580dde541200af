// Frames of the game's screen (background, container, 60 turned chips, score texts), each
// drawn off-screen as a window's would be, against the same frames with nothing drawn; both
// report the heap allocations per frame, which should be 0 once every text has its pixels.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kChips = 60;
constexpr const char* kChipValues[] = {"2", "4", "8", "16", "32", "64", "128", "256"};

engine::SceneObject& AddRect(engine::SceneObject& parent, engine::Vec2 centre, engine::Vec2 size) {
    engine::SceneObject& object = *engine::SceneObject::Create("part", &parent);
    auto* layout = object.AddComponent<engine::LayoutRect>();
    layout->SetAnchoredPosition(centre);
    layout->SetSizeDelta(size);
    return object;
}

void AddImage(engine::SceneObject& parent, engine::Vec2 centre, engine::Vec2 size,
              const std::string& sprite, engine::ImageType type = engine::ImageType::Simple) {
    auto* image = AddRect(parent, centre, size).AddComponent<engine::UiImage>();
    image->SetSprite(engine::ResourceStore::Shared().LoadSprite(sprite));
    image->SetType(type);
}

void AddText(engine::SceneObject& parent, engine::Vec2 centre, std::string text) {
    auto* label = AddRect(parent, centre, {300, 60}).AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(40);
}

void BuildGameScreen() {
    engine::RegisterUiComponents();
    engine::SceneObject& canvas = *engine::SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    AddImage(canvas, {0, 0}, {720, 1280}, "Texture/SpriteAltas/ui#background");
    AddImage(canvas, {0, -100}, {640, 900}, "Texture/SpriteAltas/ui#container",
             engine::ImageType::Sliced);
    AddText(canvas, {-150, 560}, "Score 1024");
    AddText(canvas, {150, 560}, "Best 4096");
    for (int i = 0; i < kChips; ++i) {
        const float size = 60.0f + 10.0f * static_cast<float>(i % 8);
        AddImage(canvas, {-270.0f + 90.0f * static_cast<float>(i % 7), -500.0f + 80.0f * (i / 7)},
                 {size, size}, std::string("Texture/SpriteAltas/theme#") + kChipValues[i % 8]);
    }
    // The chips roll.
    for (std::size_t i = 4; i < canvas.ChildCount(); ++i)
        canvas.Child(i)->GetTransform().SetLocalRotation(
            glm::angleAxis(0.1f * static_cast<float>(i), engine::Vec3(0, 0, 1)));
}

void RunGameScreen(benchmark::State& state, bool drawn) {
    BuildGameScreen();
    engine::FrameLoop::RunFrame(kFrame);
    engine::Display::Draw();  // textures and text pixels are made
    bench::AllocationScope scope;
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(kFrame);
        if (drawn) engine::Display::Draw();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
    engine::ResetEngine();
}

void BM_GameScreenDrawn(benchmark::State& state) {
    engine::Platform::Start(true);
    engine::Display::OpenOffscreen(720, 1280);
    RunGameScreen(state, true);
}
BENCHMARK(BM_GameScreenDrawn)->Unit(benchmark::kMillisecond);

void BM_GameScreenNotDrawn(benchmark::State& state) {
    engine::Platform::Start(true);
    engine::Display::OpenOffscreen(720, 1280);
    RunGameScreen(state, false);
}
BENCHMARK(BM_GameScreenNotDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
