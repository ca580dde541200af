/*
 * Turns bot names into kinds and kinds into bots. Parsing compares against NameOf, so each
 * spelling stands in one place; a new kind needs adding to the parsing loop, and to NameOf and
 * Make, which take whatever is not Random as greedy.
 */
#include "tools/simulate/DropBot.h"

#include "tools/simulate/GreedyDropBot.h"
#include "tools/simulate/RandomDropBot.h"

std::optional<DropBotKind> DropBotKindNamed(std::string_view name) {
    for (DropBotKind kind : {DropBotKind::Random, DropBotKind::Greedy})
        if (NameOf(kind) == name) return kind;
    return std::nullopt;
}

std::string_view NameOf(DropBotKind kind) {
    return kind == DropBotKind::Random ? "random" : "greedy";
}

std::unique_ptr<DropBot> DropBot::Make(DropBotKind kind, std::uint64_t seed) {
    if (kind == DropBotKind::Random) return std::make_unique<RandomDropBot>(seed);
    return std::make_unique<GreedyDropBot>();
}
