#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Data/SavedGame.h"
#include "engine/core/Math.h"

class GameObjectItem;

// What the saved game's code asks of a play panel, and nothing more of it: the chips in its
// container to take down, the means to put chips back, and the game's figures beside them.
class SaveablePlay {
public:
    // The chips in the container, the held hit chip left out, into `chips`, which keeps its room
    // from one call to the next.
    virtual void ContainerChips(std::vector<const GameObjectItem*>& chips) const = 0;
    // Whether every chip in the container (the held hit chip left out) passes the test; nothing
    // is listed.
    virtual bool AllContainerChips(bool (*test)(const GameObjectItem&)) const = 0;
    // The chip waiting at the top to be dropped; none between a drop and the next hit chip.
    virtual const GameObjectItem* HeldChip() const = 0;
    // Game time at which a chip last took a new shape in the physics (taken from the pool, grown
    // by a merge).
    virtual double ChipsChangedAt() const = 0;
    // The continue, the tally, the top bar's goal reward and best, and the next chip.
    virtual void FiguresInto(SavedGame& game) const = 0;

    // A chip from the pool at `worldPosition`; none when the pool gives none.
    virtual GameObjectItem* TakeChip(engine::Vec3 worldPosition) = 0;
    // Makes the chip-table step `id` the held chip, at the birth point.
    virtual GameObjectItem* HoldChip(std::int32_t id) = 0;
    // Puts the drop line under the held chip where it now is.
    virtual void LineUnderHitChip() = 0;
    // Resumes the figures of `game` (as FiguresInto writes them); `nextStep` is the chip-table
    // step of its next chip, -1 for none.
    virtual void ResumeFigures(const SavedGame& game, std::int32_t nextStep) = 0;
    // A drop has run its course: the next hit chip is made after the usual wait.
    virtual void SprayFinish() = 0;

protected:
    ~SaveablePlay() = default;
};
