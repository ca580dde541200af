/*
 * Takes a draw source's list through the painter once a frame: the list is emptied and refilled,
 * its entries are drawn in order, and the target is presented only after the painter has ended its
 * frame.
 */
#include "engine/render/internal/SceneRenderer.h"

#include "engine/render/DrawSource.h"
#include "engine/render/internal/DisplayState.h"
#include "engine/render/internal/RenderTarget.h"

namespace engine {

void DrawSource::Use(DrawSource* source) {
    SceneRenderer::Instance().Use(source);
}

void SceneRenderer::BeforeFrame() {
    if (source_ && CurrentRenderTarget()) source_->BeforeFrame();
}

void SceneRenderer::Render() {
    RenderTarget* target = CurrentRenderTarget();
    if (target && !target->IsOffscreen()) Draw(*target);
}

void SceneRenderer::Draw(RenderTarget& target) {
    painter_.BeginFrame(target, DisplayClearColor());
    list_.Clear();
    if (source_) source_->Fill(list_);
    const Transform* placed = nullptr;
    for (const DrawList::Entry& entry : list_.Entries()) {
        // Neighbouring entries with the same transform share one placement; starting from null
        // makes the first entry set its own.
        if (entry.place != placed) painter_.Place(*entry.place);
        placed = entry.place;
        entry.drawable->Draw(painter_, entry.pass);
    }
    painter_.EndFrame();
    target.Present();
}

}  // namespace engine
