#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/GameingPanel/GameInProgress.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "tests/allocation/CountedAllocations.h"
#include "tests/support/PlayTest.h"

namespace {

// Every number as long as its text can be in a game that the reader takes: the clocks are never
// below 0.
SavedChip LongestChip() {
    const float longest = -1.17549435e-38f;
    const float longestClock = 1.17549435e-38f;
    return {1024, longest, longest, longest, longest, longest, longest, longestClock, longestClock};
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
    SavedGame full;
    full.held = LongestChip();
    full.next = 1024;
    full.goalReward = std::numeric_limits<std::int32_t>::min();
    full.lastMerged = std::numeric_limits<std::int32_t>::min();
    full.bestBefore = std::numeric_limits<std::int32_t>::max();
    full.chips.assign(play->gameObjectItemPool->objPool.size(), LongestChip());
    // The store prepares its statement and keeps the key at its first write.
    SavedGameStore::Save(SavedGame{});
    EXPECT_EQ(AllocationsOf([&] { SavedGameStore::Save(full); }), 0);

    GameInProgress::Keep(*play);
    EXPECT_EQ(AllocationsOf([&] { GameInProgress::Keep(*play); }), 0);
    play->NewGame();
    testing_support::RunFrames(30);
    EXPECT_EQ(AllocationsOf([&] { GameInProgress::Keep(*play); }), 0) << "the next game";
    EXPECT_EQ(AllocationsOf([&] { SavedGameStore::Save(full); }), 0) << "the next game";
}

}  // namespace
