/*
 * Replaces a turned draw by a plain copy of pixels turned beforehand. ToCopy finds the turns kept
 * for the command's texture, part, shown size and flip, takes the nearest or has Make scale, turn
 * and crop a new one, and rewrites the command in place. MakeRoom drops turns by size, EndFrame by
 * age. They share frame_, which dates the turns, and bytes_, which must stay the sum of the kept
 * turns' Bytes(), so adding or removing a turn has to adjust it.
 */
#include "engine/render/internal/TurnedSprites.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/render/internal/ScaledSprites.h"

namespace engine {
namespace {

// A chip rolls round in a few seconds; its turns are kept for longer than that.
constexpr std::uint64_t kKeptFrames = 600;
// A sweep visits every kept turn, so it runs only now and then: a turn last drawn in frame 0
// survives the sweep at 600 and goes at 720.
constexpr std::uint64_t kSweepFrames = 120;

// std::fmod keeps the sign of its input: -90 stays -90 and becomes 270, while 450 gives 90.
double OnCircle(double degrees) {
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

// Goes the short way round: 359 and 1 differ by 358 but are 2 apart. Both angles must already be
// on the circle.
double Apart(double a, double b) {
    const double apart = std::abs(a - b);
    return std::min(apart, 360.0 - apart);
}

// The smallest rectangle of the surface holding every pixel that is not clear; the pixels
// around it blend to nothing.
SDL_Rect Visible(const SDL_Surface& surface) {
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x * 4 + 3] == 0) continue;  // RGBA: alpha is the fourth byte
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Nothing was visible; one clear pixel still makes a texture, which an empty size would not.
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Turns the shown pixels as the command would have SDL turn them on the target, into a clear
// square with room for any turn, on a software renderer of its own. The texture's blending is
// off there, so that the square takes the turned pixels themselves, which SDL would blend.
ScaledSprites::Surface TurnOnSquare(const SDL_Surface& shown, const DrawCommand& command,
                                    SDL_Point& unturnedAt) {
    // The diagonal is the longest extent a turn can have: 30 by 40 pixels need 50, and the margin
    // makes the side 54.
    const int side =
        static_cast<int>(std::ceil(std::hypot(static_cast<double>(shown.w), shown.h))) + 4;
    ScaledSprites::Surface square(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_Renderer* turner = square ? SDL_CreateSoftwareRenderer(square.get()) : nullptr;
    if (!turner) return {nullptr, SDL_FreeSurface};
    SDL_Texture* texture = SDL_CreateTexture(turner, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, shown.w, shown.h);
    unturnedAt = {(side - shown.w) / 2, (side - shown.h) / 2};
    // The target's own width and height, so that the turn is about the same centre.
    const SDL_FRect onto{static_cast<float>(unturnedAt.x), static_cast<float>(unturnedAt.y),
                         command.target.w, command.target.h};
    // Stops at the first failure. The flush belongs to it because SDL batches its drawing, and the
    // square's pixels are read directly afterwards.
    const bool turned = texture &&
                        SDL_UpdateTexture(texture, nullptr, shown.pixels, shown.pitch) == 0 &&
                        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE) == 0 &&
                        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear) == 0 &&
                        SDL_RenderCopyExF(turner, texture, nullptr, &onto, command.degrees, nullptr,
                                          command.flip) == 0 &&
                        SDL_RenderFlush(turner) == 0;
    SDL_DestroyRenderer(turner);  // and its texture
    if (!turned) square.reset();
    return square;
}

}  // namespace

std::size_t TurnedSprites::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.texture);
    for (int value : {key.part.x, key.part.y, key.part.w, key.part.h, key.width, key.height,
                      static_cast<int>(key.flip)})
        hash = hash * 1000003u ^ std::hash<int>{}(value);
    return hash;
}

std::size_t TurnedSprites::Turn::Bytes() const {
    return static_cast<std::size_t>(place.w) * static_cast<std::size_t>(place.h) * 4;
}

std::size_t TurnedSprites::TurnCount() const {
    std::size_t count = 0;
    for (const auto& [key, turns] : entries_) count += turns.size();
    return count;
}

bool TurnedSprites::ToCopy(DrawCommand& command, const Image& image, const OwnedTexture& original,
                           const RenderTarget& target) {
    // SDL places and sizes a turned copy on whole pixels, cut towards zero.
    const int width = static_cast<int>(command.target.w);
    const int height = static_cast<int>(command.target.h);
    if (width <= 0 || height <= 0) return false;
    const PixelRect part{command.source.x, command.source.y, command.source.w, command.source.h};
    // A new key gets an empty list, which stays until a sweep if Make fails. The reference
    // outlasts MakeRoom, which erases turns but leaves their lists in the map.
    Turns& turns = entries_[Key{original.Serial(), part, width, height, command.flip}];
    Turn* turn = Nearest(turns, OnCircle(command.degrees));
    if (turn && !turn->texture->BelongsTo(target)) {  // of a display since closed
        // Subtracted first, as after the erase the pointer no longer refers to this turn.
        bytes_ -= turn->Bytes();
        turns.erase(turns.begin() + (turn - turns.data()));
        turn = nullptr;
    }
    if (!turn) {
        Turn made;
        if (!Make(made, command, image, part, target)) return false;
        made.madeFrame = frame_;
        // Done before the new turn joins its list, so that it cannot be dropped as the oldest, and
        // before `turn` points into a list that the erasing may shift.
        MakeRoom(made.Bytes());
        bytes_ += made.Bytes();
        turn = &turns.emplace_back(std::move(made));
    }
    turn->lastFrame = frame_;
    command.texture = turn->texture->Get();
    command.textureSerial = turn->texture->Serial();
    command.source = {};
    // Cut first, then offset: a target x of 100.7 with a place x of -5 draws at 95.
    command.target = {static_cast<float>(static_cast<int>(command.target.x) + turn->place.x),
                      static_cast<float>(static_cast<int>(command.target.y) + turn->place.y),
                      static_cast<float>(turn->place.w), static_cast<float>(turn->place.h)};
    command.turned = false;
    command.degrees = 0;
    command.flip = SDL_FLIP_NONE;
    return true;
}

// Exactly MostError apart still counts, and on a tie the later turn wins: of turns at 10 and 14
// degrees, 12 takes the one at 14. The pointer holds only until the list changes.
TurnedSprites::Turn* TurnedSprites::Nearest(Turns& turns, double degrees) const {
    Turn* nearest = nullptr;
    double best = MostError;
    for (Turn& turn : turns) {
        const double apart = Apart(turn.degrees, degrees);
        if (apart <= best && (turn.madeFrame != frame_ || apart == 0))
            best = apart, nearest = &turn;
    }
    return nearest;
}

bool TurnedSprites::Make(Turn& turn, const DrawCommand& command, const Image& image, PixelRect part,
                         const RenderTarget& target) {
    const ScaledSprites::Surface shown = ScaledSprites::Scaled(
        image, part, static_cast<int>(command.target.w), static_cast<int>(command.target.h));
    SDL_Point unturnedAt{};
    const ScaledSprites::Surface square = shown ? TurnOnSquare(*shown, command, unturnedAt)
                                                : ScaledSprites::Surface(nullptr, SDL_FreeSurface);
    if (!square) return false;
    const SDL_Rect visible = Visible(*square);
    const auto* first = static_cast<const std::uint8_t*>(square->pixels) +
                        visible.y * square->pitch + visible.x * 4;
    turn.texture = OwnedTexture::FromPixels(target, visible.w, visible.h, first, square->pitch);
    turn.degrees = OnCircle(command.degrees);
    // Can be negative: 30 by 40 pixels sit at 12, 7 in their square of 54, so a quarter turn whose
    // visible pixels start at 7, 12 is placed at -5, 5.
    turn.place = {visible.x - unturnedAt.x, visible.y - unturnedAt.y, visible.w, visible.h};
    return turn.texture != nullptr;
}

void TurnedSprites::MakeRoom(std::size_t bytes) {
    // Ends at zero bytes too, so a turn larger than the whole bound is still kept, alone. Above
    // zero some turn exists, so `oldest` is set before it is used.
    while (bytes_ + bytes > bound_ && bytes_ > 0) {
        Turns* oldestIn = nullptr;
        Turns::iterator oldest;
        for (auto& [key, turns] : entries_)
            for (auto at = turns.begin(); at != turns.end(); ++at)
                if (!oldestIn || at->lastFrame < oldest->lastFrame) oldestIn = &turns, oldest = at;
        bytes_ -= oldest->Bytes();
        oldestIn->erase(oldest);
    }
}

void TurnedSprites::EndFrame() {
    ++frame_;
    if (frame_ % kSweepFrames != 0) return;
    for (auto& [key, turns] : entries_)
        std::erase_if(turns, [this](const Turn& turn) {
            const bool old = frame_ - turn.lastFrame > kKeptFrames;
            if (old) bytes_ -= turn.Bytes();
            return old;
        });
    // Also removes the lists emptied by MakeRoom or left empty by a failed Make.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace engine
