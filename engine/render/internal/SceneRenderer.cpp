/*
 * Draws a frame by refilling the list from the draw source, handing each entry to a painter and
 * then presenting the target. Present comes after the painter's EndFrame, and without a source an
 * empty frame is still presented.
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
    DrawWith(painter_, target);
}

void SceneRenderer::DrawApart(RenderTarget& target) {
    SdlPainter painter;
    painter.KeepDrawings(false);
    DrawWith(painter, target);
}

void SceneRenderer::DrawWith(SdlPainter& painter, RenderTarget& target) {
    painter.BeginFrame(target, DisplayClearColor());
    list_.Clear();
    if (source_) source_->Fill(list_);
    // Place is called only when an entry's place differs from the one before, so entries sharing a
    // place cost least when they stand together.
    const Transform* placed = nullptr;
    for (const DrawList::Entry& entry : list_.Entries()) {
        if (entry.place != placed) painter.Place(*entry.place);
        placed = entry.place;
        entry.drawable->Draw(painter, entry.pass);
    }
    painter.EndFrame();
    target.Present();
}

}  // namespace engine
