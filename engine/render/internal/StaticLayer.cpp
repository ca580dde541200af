/*
 * Each frame runs in one of two ways, chosen in BeginFrame: commands go straight to SDL, or are
 * also recorded in current_. While holding_ is set, Submit draws nothing and compares each command
 * with deep_ at the same index, until a full match lets one copy stand for them all or a mismatch
 * makes IssueHeld draw them. EndFrame then compares the frame's list with the previous one and may
 * Remake the layer for later frames.
 */
#include "engine/render/internal/StaticLayer.h"

#include <algorithm>

#include "engine/render/internal/RenderTarget.h"

namespace engine {
namespace {

// A sixth of a second at 60 frames a second.
constexpr int kFramesBeforeGrowing = 10;

// A B C D and A B X D give 2: what matches again after the first difference does not count.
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
    std::swap(previous_, current_);
    current_.clear();
    // An empty layer must not start a hold, as Submit reads deep_.commands at index 0 right away.
    holding_ = keeping_ && Fits(deep_) && !deep_.commands.empty();
    // A held frame can wait: the layer's copy covers the whole target, and IssueHeld brings its
    // own clear or copy.
    if (!holding_) Clear();
}

bool StaticLayer::Fits(const Layer& layer) const {
    int width = 0, height = 0;
    target_->PixelSize(width, height);
    return layer.picture && layer.picture->BelongsTo(*target_) && width == layer.width &&
           height == layer.height && clearColour_ == layer.clearColour;
}

bool StaticLayer::Opens(const Layer& layer, const std::vector<DrawCommand>& commands,
                        std::size_t length) const {
    // The size is checked before std::equal, which reads as many of the commands as the layer has;
    // `length` must not exceed their number.
    return !layer.commands.empty() && layer.commands.size() <= length && Fits(layer) &&
           std::equal(layer.commands.begin(), layer.commands.end(), commands.begin());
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
    // Stays within deep_.commands, as the hold ends with the command that completes the layer.
    const std::size_t at = current_.size() - 1;
    if (!(command == deep_.commands[at])) {
        holding_ = false;
        return IssueHeld();
    }
    if (current_.size() < deep_.commands.size()) return;
    holding_ = false;
    SDL_RenderCopy(target_->Renderer(), deep_.picture->Get(), nullptr, nullptr);
}

std::size_t StaticLayer::StartFromShallow(const std::vector<DrawCommand>& commands,
                                          std::size_t length) const {
    if (!Opens(shallow_, commands, length)) {
        Clear();
        return 0;
    }
    SDL_RenderCopy(target_->Renderer(), shallow_.picture->Get(), nullptr, nullptr);
    return shallow_.commands.size();
}

void StaticLayer::IssueHeld() {
    for (std::size_t at = StartFromShallow(current_, current_.size()); at < current_.size(); ++at)
        current_[at].Issue(*target_->Renderer());
}

void StaticLayer::EndFrame() {
    if (!keeping_) {
        current_.clear();
        deep_.commands.clear();
        shallow_.commands.clear();
        return;
    }
    // The frame ended with fewer commands than the layer, so nothing is drawn yet; an empty frame
    // gets its clear here.
    if (holding_) IssueHeld();
    holding_ = false;
    // Remade only for a length that held for two frames running, so that a change every
    // frame does not remake it every frame; a longer one only once it held for a while, as
    // chips coming to rest one after another would remake it at each.
    const std::size_t settled = CommonLength(previous_, current_);
    // The first frame at a length counts 0 and the second 1; growing needs 10, so it waits for the
    // eleventh.
    steadyFrames_ = settled == lastSettled_ ? steadyFrames_ + 1 : 0;
    lastSettled_ = settled;
    const bool fits = Fits(deep_);
    const bool grows = fits && settled > deep_.commands.size();
    if (steadyFrames_ >= (grows ? kFramesBeforeGrowing : 1) && settled > 0 &&
        (settled != deep_.commands.size() || !fits))
        Remake(settled);
}

// Growing from 12 commands to 20 swaps the 12 into shallow_, so the new picture starts as a copy
// of it and only commands 12 to 19 are issued.
void StaticLayer::Remake(std::size_t length) {
    // The deep layer goes behind the new one when it opens it; the shallow one stays only if
    // it does.
    if (Opens(deep_, current_, length))
        std::swap(deep_, shallow_);
    else if (!Opens(shallow_, current_, length))
        shallow_.commands.clear();
    int width = 0, height = 0;
    target_->PixelSize(width, height);
    SDL_Renderer* renderer = target_->Renderer();
    if (!deep_.picture || !deep_.picture->BelongsTo(*target_) || width != deep_.width ||
        height != deep_.height) {
        deep_.picture.reset();
        SDL_Texture* texture = SDL_CreateTexture(renderer, target_->PixelFormat(),
                                                 SDL_TEXTUREACCESS_TARGET, width, height);
        // With no commands left, BeginFrame does not hold for a layer that has no picture.
        if (!texture) return deep_.commands.clear();
        deep_.picture = std::make_shared<OwnedTexture>(texture, *target_);
        // Copies replace what is there, alpha included, so no clear is needed before them.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        deep_.width = width;
        deep_.height = height;
    }
    deep_.commands.assign(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(length));
    deep_.clearColour = clearColour_;
    // From here the clear or copy in StartFromShallow lands in the picture, until the target is
    // set back below.
    SDL_SetRenderTarget(renderer, deep_.picture->Get());
    for (std::size_t at = StartFromShallow(deep_.commands, length); at < length; ++at)
        deep_.commands[at].Issue(*renderer);
    SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace engine
