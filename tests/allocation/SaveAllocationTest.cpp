#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/GameingPanel/GameInProgress.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "tests/allocation/CountedAllocations.h"
#include "tests/support/PlayTest.h"

namespace {

// A chip whose every number is as long as its text can be in a game that the reader takes,
// near `x`, `y`: the clocks are never below 0.
SavedChip LongestChip(float x, float y) {
    const float longest = -1.17549435e-38f;
    const float longestClock = 1.17549435e-38f;
    return {1024,
            std::nextafter(x, 0.0f),
            std::nextafter(y, 0.0f),
            longest,
            longest,
            longest,
            longest,
            std::nullopt,
            longestClock};
}

class SaveAllocationTest : public testing_support::PlayTest {
protected:
    // Allocations made by one call.
    template <class Call>
    long long AllocationsOf(Call call) {
        const long long before = testing_allocations::Made();
        call();
        return testing_allocations::Made() - before;
    }
};

// The play panel makes room for saving as many chips as its pool holds when it makes the pool.
TEST_F(SaveAllocationTest, AFullPoolsGameSavesWithoutAllocatingInTheFirstGameAndTheNext) {
    GameingPanel* play = Play();
    ASSERT_NE(play, nullptr);
    // As many of the largest chips as a grid of their width holds in the container, two of
    // them still dropping, with the longest numbers the tables give.
    SavedGame full;
    full.held = LongestChip(0, 400);
    full.next = 1024;
    full.score = std::numeric_limits<std::int32_t>::max();
    full.goalChip = 1024;
    full.goalReward = 512;
    full.lastMerged = 1024;
    full.bestBefore = std::numeric_limits<std::int32_t>::max();
    for (int i = 0; i < 24; ++i)
        full.chips.push_back(LongestChip(-225.0f + 150.0f * static_cast<float>(i % 4),
                                         -385.0f + 150.0f * static_cast<float>(i / 4)));
    full.chips[0].sinceDrop = std::nextafter(1.5f, 0.0f);
    full.chips[1].sinceDrop = std::nextafter(0.75f, 0.0f);
    // The store prepares its statement and keeps the key at its first write.
    SavedGameStore::Save(SavedGame{});
    EXPECT_EQ(AllocationsOf([&] { SavedGameStore::Save(full); }), 0);
    EXPECT_EQ(SavedGameStore::Load(), full) << "written, not refused";

    GameInProgress::Save(*play);
    EXPECT_EQ(AllocationsOf([&] { GameInProgress::Save(*play); }), 0);
    play->NewGame();
    testing_support::RunFrames(30);
    EXPECT_EQ(AllocationsOf([&] { GameInProgress::Save(*play); }), 0) << "the next game";
    EXPECT_EQ(AllocationsOf([&] { SavedGameStore::Save(full); }), 0) << "the next game";
}

}  // namespace
