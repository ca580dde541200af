// Frames of the game's screen (background, container, 60 turned chips, score texts), each
// drawn off-screen as a window's would be, against the same screen drawn with plain SDL calls
// as a straightforward SDL game draws it: every frame the full-screen background, the nine
// parts of the container, the three texts and the 60 chips turned and scaled from their
// 256-pixel sprites. Both draw with SDL's software renderer into a picture of 720 x 1280, one
// frame each in turn. Also reports the heap allocations per game frame, which should be 0
// once every text has its pixels, unless a text changes, and the blocks C libraries (SDL,
// SDL_ttf, FreeType) take from the heap meanwhile.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "bench/Require.h"
#include "engine/Engine.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/internal/FontFiles.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiImage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kChips = 60;
constexpr int kFontSize = 40;
constexpr int kWarmUpFrames = 3;
// A chip turns 0.05 radians a frame (ChipTurn): once round and a little more.
constexpr int kRollWarmUpFrames = 130;
constexpr const char* kChipValues[] = {"2", "4", "8", "16", "32", "64", "128", "256"};
constexpr const char* kBackground = "Texture/SpriteAltas/ui#background";
constexpr const char* kContainer = "Texture/SpriteAltas/ui#container";

struct Placed {
    engine::Vec2 centre;
    engine::Vec2 size;
};

Placed ChipPlace(int i) {
    const float size = 60.0f + 10.0f * static_cast<float>(i % 8);
    return {{-270.0f + 90.0f * static_cast<float>(i % 7), -500.0f + 80.0f * (i / 7)}, {size, size}};
}
float ChipTurn(int i, int frame) {
    return 0.1f * static_cast<float>(i + 4) + 0.05f * static_cast<float>(frame);
}
std::string ChipSprite(int i) {
    return std::string("Texture/SpriteAltas/theme#") + kChipValues[i % 8];
}
constexpr Placed kBackgroundPlace{{0, 0}, {720, 1280}};
constexpr Placed kContainerPlace{{0, -100}, {640, 900}};
constexpr std::array<Placed, 3> kTexts{
    {{{-150, 560}, {300, 60}}, {{150, 560}, {300, 60}}, {{0, 460}, {160, 70}}}};
constexpr std::array<const char*, 3> kTextValues{"Score 1024", "Best 4096", "+64"};
// The reward's text takes the largest size its box holds, as the chips' numbers do.
constexpr std::size_t kReward = 2;
constexpr int kRewardMinSize = 8;
constexpr int kRewardMaxSize = 60;
constexpr int kPlainRewardSize = 48;

// The texts that change when the score counts up: the score and the reward.
std::string CountedText(std::size_t text, int frame) {
    return text == 0 ? "Score " + std::to_string(1024 + 2 * frame) : "+" + std::to_string(frame);
}
constexpr std::array<std::size_t, 2> kCountedTexts{0, kReward};

// The game's screen, as objects of the engine.
class GameScreen {
public:
    GameScreen() {
        engine::RegisterUiComponents();
        engine::SceneObject& canvas = *engine::SceneObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        AddImage(canvas, kBackgroundPlace, kBackground);
        AddImage(canvas, kContainerPlace, kContainer, engine::ImageType::Sliced);
        for (int i = 0; i < kChips; ++i)
            chips_.push_back(&AddImage(canvas, ChipPlace(i), ChipSprite(i)));
        // Over the chips, as the play panel's texts are.
        for (std::size_t i = 0; i < kTexts.size(); ++i)
            texts_.push_back(&AddText(canvas, kTexts[i], kTextValues[i], i == kReward));
        Roll(0);
    }

    // The chips' turns of that frame.
    void Roll(int frame) {
        for (int i = 0; i < kChips; ++i)
            chips_[i]->GetTransform().SetLocalRotation(
                glm::angleAxis(ChipTurn(i, frame), engine::Vec3(0, 0, 1)));
    }

    // The score and the reward of that frame.
    void Count(int frame) {
        for (std::size_t text : kCountedTexts) texts_[text]->SetText(CountedText(text, frame));
    }

private:
    static engine::SceneObject& AddRect(engine::SceneObject& parent, Placed place) {
        engine::SceneObject& object = *engine::SceneObject::Create("part", &parent);
        auto* layout = object.AddComponent<engine::LayoutRect>();
        layout->SetAnchoredPosition(place.centre);
        layout->SetSizeDelta(place.size);
        return object;
    }
    static engine::SceneObject& AddImage(engine::SceneObject& parent, Placed place,
                                         const std::string& sprite,
                                         engine::ImageType type = engine::ImageType::Simple) {
        engine::SceneObject& object = AddRect(parent, place);
        auto* image = object.AddComponent<engine::UiImage>();
        image->SetSprite(engine::ResourceStore::Shared().Load<engine::Sprite>(sprite));
        image->SetType(type);
        return object;
    }
    static engine::Text& AddText(engine::SceneObject& parent, Placed place, const char* text,
                                 bool bestFit) {
        auto* label = AddRect(parent, place).AddComponent<engine::Text>();
        label->SetText(text);
        label->SetFontSize(kFontSize);
        label->SetBestFit(bestFit);
        label->SetMinSize(kRewardMinSize);
        label->SetMaxSize(kRewardMaxSize);
        return *label;
    }

    std::vector<engine::SceneObject*> chips_;
    std::vector<engine::Text*> texts_;
};

SDL_FRect ScreenRect(Placed place) {
    return {kWidth / 2.0f + place.centre.x - place.size.x / 2,
            kHeight / 2.0f - place.centre.y - place.size.y / 2, place.size.x, place.size.y};
}

// The same screen drawn with plain SDL calls on a renderer of its own.
class PlainSdlScreen {
public:
    PlainSdlScreen()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        background_ = Upload(kBackground, backgroundRect_);
        container_ = Upload(kContainer, containerRect_);
        for (int i = 0; i < kChips; ++i)
            chips_.push_back(Upload(ChipSprite(i), chipRects_.emplace_back()));
        for (std::size_t i = 0; i < kTextValues.size(); ++i) MakeText(i, kTextValues[i]);
    }
    ~PlainSdlScreen() {
        SDL_DestroyRenderer(renderer_);  // and its textures
        SDL_FreeSurface(surface_);
        for (TTF_Font* font : fonts_) TTF_CloseFont(font);
    }

    // The score and the reward of that frame, made anew.
    void Count(int frame) {
        for (std::size_t text : kCountedTexts) MakeText(text, CountedText(text, frame));
    }

    void Draw(int frame) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_FRect screen = ScreenRect(kBackgroundPlace);
        SDL_RenderCopyF(renderer_, background_, &backgroundRect_, &screen);
        DrawSliced(ScreenRect(kContainerPlace));
        for (int i = 0; i < kChips; ++i) {
            const SDL_FRect chip = ScreenRect(ChipPlace(i));
            SDL_RenderCopyExF(renderer_, chips_[i], &chipRects_[i], &chip,
                              -glm::degrees(ChipTurn(i, frame)), nullptr, SDL_FLIP_NONE);
        }
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const SDL_FRect box = ScreenRect(kTexts[i]);
            const SDL_FRect text{box.x, box.y, static_cast<float>(textSizes_[i].x),
                                 static_cast<float>(textSizes_[i].y)};
            SDL_RenderCopyF(renderer_, texts_[i], nullptr, &text);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    // A font for each size of text, opened once, as a straightforward SDL game keeps them.
    static std::array<TTF_Font*, 2> OpenFonts() {
        bench::Require(TTF_WasInit() != 0 || TTF_Init() == 0, "SDL_ttf");
        const std::string path = engine::FindFontFile(engine::FontStyle::Normal).path;
        return {TTF_OpenFont(path.c_str(), kFontSize),
                TTF_OpenFont(path.c_str(), kPlainRewardSize)};
    }

    void MakeText(std::size_t text, const std::string& content) {
        TTF_Font* font = fonts_[text == kReward ? 1 : 0];
        SDL_Surface* pixels =
            TTF_RenderUTF8_Blended(font, content.c_str(), SDL_Color{255, 255, 255, 255});
        if (texts_[text]) SDL_DestroyTexture(texts_[text]);
        texts_[text] = SDL_CreateTextureFromSurface(renderer_, pixels);
        textSizes_[text] = {pixels->w, pixels->h};
        SDL_FreeSurface(pixels);
    }

    SDL_Texture* Upload(const std::string& name, SDL_Rect& rect) {
        auto sprite = engine::ResourceStore::Shared().Load<engine::Sprite>(name);
        const engine::Image& image = *sprite->GetImage();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              image.Width(), image.Height());
        SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        rect = {sprite->Rect().x, sprite->Rect().y, sprite->Rect().w, sprite->Rect().h};
        if (sprite->IsSliced()) containerBorder_ = sprite->Border();
        return texture;
    }

    // Corners at their size, edges and middle stretched.
    void DrawSliced(SDL_FRect area) {
        const engine::SpriteBorder& border = containerBorder_;
        const SDL_Rect& s = containerRect_;
        const std::array<int, 4> sx{s.x, s.x + border.left, s.x + s.w - border.right, s.x + s.w};
        const std::array<int, 4> sy{s.y, s.y + border.top, s.y + s.h - border.bottom, s.y + s.h};
        const std::array<float, 4> dx{area.x, area.x + border.left, area.x + area.w - border.right,
                                      area.x + area.w};
        const std::array<float, 4> dy{area.y, area.y + border.top, area.y + area.h - border.bottom,
                                      area.y + area.h};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const SDL_Rect part{sx[column], sy[row], sx[column + 1] - sx[column],
                                    sy[row + 1] - sy[row]};
                const SDL_FRect onScreen{dx[column], dy[row], dx[column + 1] - dx[column],
                                         dy[row + 1] - dy[row]};
                SDL_RenderCopyF(renderer_, container_, &part, &onScreen);
            }
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* container_ = nullptr;
    SDL_Rect backgroundRect_{}, containerRect_{};
    engine::SpriteBorder containerBorder_;
    std::vector<SDL_Texture*> chips_;
    std::vector<SDL_Rect> chipRects_;
    std::array<TTF_Font*, 2> fonts_ = OpenFonts();
    std::array<SDL_Texture*, kTexts.size()> texts_{};
    std::array<SDL_Point, kTexts.size()> textSizes_{};
};

double Milliseconds(Clock::duration time, double frames) {
    return std::chrono::duration<double, std::milli>(time).count() / frames;
}

// What changes from frame to frame.
enum class Motion {
    None,
    Rolling,   // every chip turns a little, as chips rolling in the container do
    Counting,  // the score counts up and the reward with it, as after a merge
};

// The measured sides, out of line so that a profiler can single them out:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Measured*Frame*'
[[gnu::noinline]] void MeasuredGameFrame(GameScreen& game, Motion motion, int frame) {
    if (motion == Motion::Rolling) game.Roll(frame);
    if (motion == Motion::Counting) game.Count(frame);
    engine::FrameLoop::RunFrame(kFrame);
    engine::Display::Draw();
}
[[gnu::noinline]] void MeasuredPlainSdlFrame(PlainSdlScreen& plain, Motion motion, int frame) {
    if (motion == Motion::Counting) plain.Count(frame);
    plain.Draw(motion == Motion::Rolling ? frame : 0);
}

// Game frames (the frame loop and the drawing) and plain SDL frames in turn.
void RunAgainstPlainSdl(benchmark::State& state, Motion motion) {
    const bool rolling = motion == Motion::Rolling;
    bench::Require(engine::Platform::Start(true), "the platform");
    bench::Require(engine::Display::OpenOffscreen(kWidth, kHeight), "the display");
    {
        const engine::Engine running;
        GameScreen game;
        PlainSdlScreen plain;
        // Textures, text pixels and what is kept from frame to frame are made; rolling chips
        // go round once, so that each has been drawn near every angle.
        for (int frame = 0; frame < (rolling ? kRollWarmUpFrames : kWarmUpFrames); ++frame) {
            if (rolling) game.Roll(frame);
            engine::FrameLoop::RunFrame(kFrame);
            engine::Display::Draw();
        }
        Clock::duration gameTime{}, plainTime{};
        long long allocations = 0, blocksOfC = 0;
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            const Clock::time_point start = Clock::now();
            const bench::AllocationScope scope;
            MeasuredGameFrame(game, motion, frame);
            allocations += scope.Count();
            blocksOfC += scope.CountOfC();
            const Clock::time_point between = Clock::now();
            MeasuredPlainSdlFrame(plain, motion, frame);
            plainTime += Clock::now() - between;
            gameTime += between - start;
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["game_ms"] = Milliseconds(gameTime, frames);
        state.counters["plain_sdl_ms"] = Milliseconds(plainTime, frames);
        state.counters["ratio"] = Milliseconds(gameTime, frames) / Milliseconds(plainTime, frames);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
        state.counters["c_blocks_per_frame"] = static_cast<double>(blocksOfC) / frames;
    }
    engine::Display::Close();
}

// The limit: the screen as it stands between two moves.
void BM_GameScreenAgainstPlainSdl(benchmark::State& state) {
    RunAgainstPlainSdl(state, Motion::None);
}
BENCHMARK(BM_GameScreenAgainstPlainSdl)->Unit(benchmark::kMillisecond);

// Every chip turning: nothing of the chips can be kept from the last frame.
void BM_RollingChipsAgainstPlainSdl(benchmark::State& state) {
    RunAgainstPlainSdl(state, Motion::Rolling);
}
BENCHMARK(BM_RollingChipsAgainstPlainSdl)->Unit(benchmark::kMillisecond);

// The score and a reward taking a new number every frame: their pixels are made anew each time.
void BM_CountingScoreAgainstPlainSdl(benchmark::State& state) {
    RunAgainstPlainSdl(state, Motion::Counting);
}
BENCHMARK(BM_CountingScoreAgainstPlainSdl)->Unit(benchmark::kMillisecond);

// The frame loop alone, for what the drawing adds.
void BM_GameScreenNotDrawn(benchmark::State& state) {
    bench::Require(engine::Platform::Start(true), "the platform");
    bench::Require(engine::Display::OpenOffscreen(kWidth, kHeight), "the display");
    {
        const engine::Engine running;
        GameScreen game;
        engine::FrameLoop::RunFrame(kFrame);
        const bench::AllocationScope scope;
        for (auto _ : state) engine::FrameLoop::RunFrame(kFrame);
        state.counters["allocs_per_frame"] =
            static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
    }
    engine::Display::Close();
}
BENCHMARK(BM_GameScreenNotDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
