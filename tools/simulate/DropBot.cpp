/*
 * Turns bot names into kinds and kinds into bots. Parsing goes through NameOf, so both directions
 * share one spelling.
 */
#include "tools/simulate/DropBot.h"

#include "tools/simulate/GreedyDropBot.h"
#include "tools/simulate/RandomDropBot.h"
#include "tools/simulate/WallDropBot.h"

std::optional<DropBotKind> DropBotKindNamed(std::string_view name) {
    // A new kind must join this list, or its name parses to nullopt.
    for (DropBotKind kind : {DropBotKind::Random, DropBotKind::Greedy, DropBotKind::Wall})
        if (NameOf(kind) == name) return kind;
    return std::nullopt;
}

std::string_view NameOf(DropBotKind kind) {
    switch (kind) {
        case DropBotKind::Random:
            return "random";
        case DropBotKind::Wall:
            return "wall";
        case DropBotKind::Greedy:
            break;
    }
    return "greedy";
}

std::unique_ptr<DropBot> DropBot::Make(DropBotKind kind, std::uint64_t seed) {
    // Only the random bot takes the seed; the other two are built without it.
    if (kind == DropBotKind::Random) return std::make_unique<RandomDropBot>(seed);
    if (kind == DropBotKind::Wall) return std::make_unique<WallDropBot>();
    return std::make_unique<GreedyDropBot>();
}
