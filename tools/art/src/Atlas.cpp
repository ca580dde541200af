/*
 * Collects named sprites, packs them into one sheet and writes the image together with a JSON
 * index of their positions. Sprites stay in the order they were added; packing works through a
 * separate list of indices, so the index file keeps the added order too.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "SkylinePacker.h"

namespace {

// Transparent gap around every sprite so filtering never reaches a neighbour.
constexpr int kPadding = 4;

}  // namespace

void Atlas::add(std::string name, Canvas image, std::optional<Border> border) {
    sprites_.push_back({std::move(name), std::move(image), border});
}

const Atlas::Sprite& Atlas::sprite(const std::string& name) const {
    // The first match wins if a name was added twice.
    for (const Sprite& s : sprites_) {
        if (s.name == name) return s;
    }
    throw std::out_of_range("no sprite " + name);
}

void Atlas::write(const std::filesystem::path& folder, const std::string& name) const {
    // Tallest first packs tightest; ties keep the order sprites were added in.
    std::vector<std::size_t> order(sprites_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Canvas& ia = sprites_[a].image;
        const Canvas& ib = sprites_[b].image;
        if (ia.height() != ib.height()) return ia.height() > ib.height();
        return ia.width() > ib.width();
    });

    // Each slot includes padding on its right and bottom, and the whole layout is shifted by one
    // more padding, which is taken off the width here. A 10-pixel-wide sprite in a slot at x 0
    // takes 14 pixels and is drawn at 4 to 13; a neighbour's slot at 14 is drawn from 18, leaving
    // 4 clear pixels.
    SkylinePacker packer(maxWidth_ - kPadding);
    std::vector<SkylinePacker::Spot> spots(sprites_.size());
    for (std::size_t i : order) {
        const Canvas& image = sprites_[i].image;
        // Stored under the sprite's own index, not its packing position, so the loop below can
        // pair them up.
        spots[i] = packer.place(image.width() + kPadding, image.height() + kPadding);
    }

    Canvas sheet(packer.usedWidth() + kPadding, packer.usedHeight() + kPadding);
    nlohmann::ordered_json index;
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        const Sprite& s = sprites_[i];
        const int x = spots[i].x + kPadding;
        const int y = spots[i].y + kPadding;
        sheet.draw(s.image, x, y);
        auto& entry = index[s.name];
        entry = {{"x", x}, {"y", y}, {"w", s.image.width()}, {"h", s.image.height()}};
        if (s.border) entry["border"] = *s.border;
    }

    std::filesystem::create_directories(folder);
    sheet.savePng((folder / (name + ".png")).string());
    const nlohmann::ordered_json document = {
        {"atlas", {{"image", name + ".png"}, {"sprites", index}}}};
    std::ofstream json(folder / (name + ".json"));
    json << document.dump(2) << '\n';
    // One test after writing also catches a file that could not be opened.
    if (!json) throw std::runtime_error("cannot write atlas index for " + name);
}
