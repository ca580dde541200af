/*
 * Compares each frame's commands with those already drawn into a texture, and copies that texture
 * instead of issuing them again. Between BeginFrame and EndFrame a frame is either holding, with
 * nothing sent to SDL yet, or issuing commands as they come; holding ends at the first difference,
 * at the last layered command or in EndFrame. EndFrame then compares the frame with the previous
 * one to decide whether the texture is redrawn.
 */
#include "engine/render/internal/StaticLayer.h"

#include <algorithm>

#include "engine/render/internal/RenderTarget.h"

namespace engine {
namespace {

std::size_t CommonLength(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t length = 0;
    while (length < most && a[length] == b[length]) ++length;
    return length;
}

}  // namespace

void StaticLayer::BeginFrame(RenderTarget& target, std::array<Uint8, 4> clearColour, bool keep) {
    target_ = &target;
    keeping_ = keep && target.DrawsOnCpu();
    clearColour_ = clearColour;
    // The swap keeps last frame's commands for the comparison in EndFrame and reuses the older
    // vector's storage.
    std::swap(previous_, current_);
    current_.clear();
    holding_ = keeping_ && LayerFits();
    // A holding frame is not cleared here: either the copied layer covers the whole target, or
    // IssueHeld clears first.
    if (!holding_) Clear();
}

bool StaticLayer::LayerFits() const {
    int width = 0, height = 0;
    target_->PixelSize(width, height);
    return layer_ && layer_->BelongsTo(*target_) && !layered_.empty() && width == layerWidth_ &&
           height == layerHeight_ && clearColour_ == layerClearColour_;
}

void StaticLayer::Clear() const {
    SDL_Renderer* renderer = target_->Renderer();
    SDL_SetRenderDrawColor(renderer, clearColour_[0], clearColour_[1], clearColour_[2],
                           clearColour_[3]);
    SDL_RenderClear(renderer);
}

void StaticLayer::Submit(const DrawCommand& command) {
    if (!keeping_) return command.Issue(*target_->Renderer());
    current_.push_back(command);
    if (!holding_) return command.Issue(*target_->Renderer());
    // Within layered_, since holding ends once current_ is as long.
    const std::size_t at = current_.size() - 1;
    if (!(command == layered_[at])) {
        holding_ = false;
        // The differing command is already in current_, so it is issued after the held ones.
        return IssueHeld();
    }
    if (current_.size() < layered_.size()) return;
    holding_ = false;
    SDL_RenderCopy(target_->Renderer(), layer_->Get(), nullptr, nullptr);
}

void StaticLayer::IssueHeld() {
    Clear();
    for (const DrawCommand& command : current_) command.Issue(*target_->Renderer());
}

void StaticLayer::EndFrame() {
    if (!keeping_) {
        current_.clear();
        layered_.clear();
        return;
    }
    if (holding_) IssueHeld();
    holding_ = false;
    // Remade only for a length that held for two frames running, so that a change every
    // frame does not remake it every frame.
    const std::size_t settled = CommonLength(previous_, current_);
    const bool steady = settled == lastSettled_;
    lastSettled_ = settled;
    // With frames A B C, A B D and A B E the common length is 2 twice running, so the layer is
    // made of A and B after the third.
    if (steady && settled > 0 && (settled != layered_.size() || !LayerFits())) Remake(settled);
}

void StaticLayer::Remake(std::size_t length) {
    int width = 0, height = 0;
    target_->PixelSize(width, height);
    SDL_Renderer* renderer = target_->Renderer();
    if (!layer_ || !layer_->BelongsTo(*target_) || width != layerWidth_ || height != layerHeight_) {
        layer_.reset();
        SDL_Texture* texture = SDL_CreateTexture(renderer, target_->PixelFormat(),
                                                 SDL_TEXTUREACCESS_TARGET, width, height);
        // With layered_ empty LayerFits fails, so frames are drawn directly.
        if (!texture) return layered_.clear();
        layer_ = std::make_shared<OwnedTexture>(texture, *target_);
        // Without blending the copy replaces whatever the target held, so no clear is needed
        // before it.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        layerWidth_ = width;
        layerHeight_ = height;
    }
    layered_.assign(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(length));
    layerClearColour_ = clearColour_;
    SDL_SetRenderTarget(renderer, layer_->Get());
    Clear();
    for (const DrawCommand& command : layered_) command.Issue(*renderer);
    SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace engine
