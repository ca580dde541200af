#include "engine/render/internal/SceneRenderer.h"

#include "engine/render/DrawSource.h"
#include "engine/render/internal/DisplayState.h"
#include "engine/render/internal/RenderTarget.h"

namespace engine {
namespace {

DrawSource*& TheSource() {
    static DrawSource* source = nullptr;
    return source;
}

}  // namespace

void DrawSource::Use(DrawSource* source) {
    TheSource() = source;
}

SceneRenderer& SceneRenderer::Instance() {
    static SceneRenderer* renderer = [] {
        auto* made = new SceneRenderer;  // lives as long as the process, like the frame loop
        FrameLoop::AddSystem(*made);
        return made;
    }();
    return *renderer;
}

void SceneRenderer::BeforeFrame() {
    if (DrawSource* source = TheSource()) source->BeforeFrame();
}

void SceneRenderer::Render() {
    RenderTarget* target = CurrentRenderTarget();
    if (target && !target->IsOffscreen()) Draw(*target);
}

void SceneRenderer::Draw(RenderTarget& target) {
    painter_.BeginFrame(target, DisplayClearColor());
    list_.Clear();
    if (DrawSource* source = TheSource()) source->Fill(list_);
    const Transform* placed = nullptr;
    for (const DrawList::Entry& entry : list_.Entries()) {
        if (entry.place != placed) painter_.Place(*entry.place);
        placed = entry.place;
        entry.drawable->Draw(painter_, entry.pass);
    }
    painter_.EndFrame();
    target.Present();
}

}  // namespace engine
