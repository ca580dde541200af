#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// A chip as a bot sees it: its value, its centre in the container (layout units, x = 0 at the
// middle, +y up) and its radius.
struct BoardChip {
    std::int32_t value = 0;
    engine::Vec2 centre{0, 0};
    float radius = 0;
};

enum class DropBotKind { Random, Greedy, Wall };

// "random", "greedy" or "wall"; nullopt for anything else.
std::optional<DropBotKind> DropBotKindNamed(std::string_view name);
std::string_view NameOf(DropBotKind kind);

// Chooses where the balance simulator drops the next chip.
class DropBot {
public:
    // `seed` feeds the bot's own draws, kept apart from the game's so that the bot's choices
    // never shift the chips the game draws.
    static std::unique_ptr<DropBot> Make(DropBotKind kind, std::uint64_t seed);
    virtual ~DropBot() = default;

    // The x to aim the held chip at, inside a container whose inner width spans
    // -halfWidth..halfWidth; `resting` are the chips already in it.
    virtual float ChooseX(const BoardChip& held, const std::vector<BoardChip>& resting,
                          float halfWidth) = 0;
};
