// A picture of chips' bodies turned at a few angles, as SDL's software renderer turned them
// every frame before (a copy at the shown size turned by SDL_RenderCopyExF) beside the turns
// the renderer now draws from: the one made for the angle, and the farthest a turning chip is
// drawn from (TurnedSprites::MostError degrees off), with their differences from SDL's, four
// times as strong. Prints the per-pixel differences.
//   bench/turned_chips_sheet OUTPUT.png
#include <SDL_render.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/Require.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/internal/DrawCommand.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/render/internal/ScaledSprites.h"
#include "engine/render/internal/TurnedSprites.h"
#include "engine/resources/ResourceStore.h"

namespace {

constexpr int kCell = 128;
constexpr float kChipSize = 109.4f;  // a 64's body on the 720-pixel screen
constexpr std::array<const char*, 2> kChips{"Texture/SpriteAltas/theme#body_64",
                                            "Texture/SpriteAltas/theme#body_1024"};
constexpr std::array<double, 4> kAngles{0, 23.7, 61, 148.2};
// SDL's turn, the turn made for the angle, its difference, the farthest turn, its difference.
constexpr int kColumns = 5;
constexpr std::array<Uint8, 4> kGround{38, 44, 60, 255};

struct Difference {
    double mean = 0;     // over the colour channels of the cell's pixels
    double changed = 0;  // share of pixels with a channel more than 16 apart
    int largest = 0;
};

class Sheet {
public:
    Sheet()
        : target_(engine::RenderTarget::OpenOffscreen(kColumns * kCell,
                                                      static_cast<int>(Rows()) * kCell)) {
        bench::Require(target_ != nullptr, "an off-screen picture");
        SDL_SetRenderDrawColor(target_->Renderer(), kGround[0], kGround[1], kGround[2], 255);
        SDL_RenderClear(target_->Renderer());
    }

    static std::size_t Rows() { return kChips.size() * kAngles.size(); }

    // One row: the chip at the angle, drawn each way.
    void Draw(const engine::Sprite& sprite, double degrees, int row) {
        const engine::Image& image = *sprite.GetImage();
        const engine::OwnedTexture* original = engine::OwnedTexture::Of(image, *target_);
        bench::Require(original != nullptr, "the chip's texture");
        const auto command = [&](int column, double turn) {
            const SDL_Rect part{sprite.Rect().x, sprite.Rect().y, sprite.Rect().w, sprite.Rect().h};
            const float corner = (kCell - kChipSize) / 2;
            engine::DrawCommand made(
                *original, &part,
                {column * kCell + corner + 0.4f, row * kCell + corner + 0.4f, kChipSize, kChipSize},
                {255, 255, 255, 255});
            made.turned = true;
            made.degrees = turn;
            return made;
        };
        engine::DrawCommand bySdl = command(0, degrees);
        const int side = static_cast<int>(kChipSize);
        const engine::OwnedTexture* shown =
            scaled_.Get(image, *original, sprite.Rect(), side, side, *target_);
        bench::Require(shown != nullptr, "the chip at its shown size");
        bySdl.texture = shown->Get();
        bySdl.source = {};
        bySdl.Issue(*target_->Renderer());
        for (int column : {1, 3}) {
            // The farthest turn is made first, so that the angle is drawn from it.
            engine::TurnedSprites turns;
            if (column == 3) {
                engine::DrawCommand farthest =
                    command(column, degrees - engine::TurnedSprites::MostError);
                bench::Require(turns.ToCopy(farthest, image, *original, *target_), "a turn");
                turns.EndFrame();  // a turn serves other angles from the next frame on
            }
            engine::DrawCommand drawn = command(column, degrees);
            bench::Require(turns.ToCopy(drawn, image, *original, *target_), "a turn");
            drawn.Issue(*target_->Renderer());
        }
    }

    // Writes the differences into their columns and the picture into the file.
    std::vector<std::array<Difference, 2>> Finish(const std::string& path) {
        std::shared_ptr<engine::Image> drawn = target_->ReadPixels();
        std::vector<std::uint8_t> pixels = drawn->Pixels();
        std::vector<std::array<Difference, 2>> differences;
        for (std::size_t row = 0; row < Rows(); ++row) {
            differences.push_back({Compare(pixels, drawn->Width(), static_cast<int>(row), 1),
                                   Compare(pixels, drawn->Width(), static_cast<int>(row), 3)});
        }
        bench::Require(engine::WritePng(
                           engine::Image(drawn->Width(), drawn->Height(), std::move(pixels)), path),
                       "the picture written");
        return differences;
    }

private:
    // Compares a cell with SDL's in its row and draws the difference in the next column.
    static Difference Compare(std::vector<std::uint8_t>& pixels, int width, int row, int column) {
        Difference difference;
        long long sum = 0, changed = 0;
        for (int y = row * kCell; y < (row + 1) * kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const auto at = [&](int cell) {
                    return (static_cast<std::size_t>(y) * width + cell * kCell + x) * 4;
                };
                int most = 0;
                for (std::size_t channel = 0; channel < 3; ++channel) {
                    const int apart =
                        std::abs(int(pixels[at(column) + channel]) - int(pixels[at(0) + channel]));
                    sum += apart;
                    most = std::max(most, apart);
                }
                changed += most > 16;
                difference.largest = std::max(difference.largest, most);
                const auto shade = static_cast<std::uint8_t>(std::min(255, most * 4));
                for (std::size_t channel = 0; channel < 3; ++channel)
                    pixels[at(column + 1) + channel] = shade;
                pixels[at(column + 1) + 3] = 255;
            }
        difference.mean = static_cast<double>(sum) / (kCell * kCell * 3.0);
        difference.changed = static_cast<double>(changed) / (kCell * kCell);
        return difference;
    }

    std::unique_ptr<engine::RenderTarget> target_;
    engine::ScaledSprites scaled_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    bench::Require(engine::Platform::Start(true), "the platform");
    std::vector<std::array<Difference, 2>> differences;
    {
        Sheet sheet;
        int row = 0;
        for (const char* name : kChips)
            for (double degrees : kAngles) {
                const auto sprite = engine::ResourceStore::Shared().Load<engine::Sprite>(name);
                bench::Require(sprite != nullptr, name);
                sheet.Draw(*sprite, degrees, row++);
            }
        differences = sheet.Finish(argv[1]);
    }
    std::size_t row = 0;
    for (const char* name : kChips)
        for (double degrees : kAngles) {
            const auto& [made, farthest] = differences[row++];
            std::printf(
                "%s at %.1f: made mean %.3f largest %d; farthest mean %.3f changed %.3f "
                "largest %d\n",
                name, degrees, made.mean, made.largest, farthest.mean, farthest.changed,
                farthest.largest);
        }
    engine::Platform::Stop();
    return 0;
}
