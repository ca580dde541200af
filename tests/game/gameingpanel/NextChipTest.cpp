#include <gtest/gtest.h>

#include <string>

#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/render/Sprite.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

// After a last merged 2 every chip is a 4, after an 8 a 16; other values have no record and
// give 2s. (Index 0 also wins a draw of 0, one in two thousand million.)
constexpr const char* kTable =
    R"([{"maxChip":2,"goal":4,"goalMin":100,"goalMax":1,"2":0,"4":2000000000,"8":0,"16":0,)"
    R"("32":0,"64":0,"128":0,"256":0,"512":0,"1024":0},)"
    R"({"maxChip":8,"goal":16,"goalMin":100,"goalMax":1,"2":0,"4":0,"8":0,"16":2000000000,)"
    R"("32":0,"64":0,"128":0,"256":0,"512":0,"1024":0}])";

class NextChipTest : public testing_support::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        WriteGoalTable(kTable);
        play = Play();
    }
    std::int32_t Held() { return play->HitChip()->ChipValue(); }
    std::string Shown() {
        return Part<engine::UiImage>(*Part<GameingTop>(*play, "_top"), "_nextIcon")
            ->GetSprite()
            ->Name();
    }
    // The next hit chip, as after a drop has settled.
    void NextHitChip() {
        play->isReady = false;
        EventCenter::SendEvent(UIEvent::EventType::SprayFinish);
        RunFrames(10);
    }

    GameingPanel* play = nullptr;
};

TEST_F(NextChipTest, EachChipIsDrawnOneAheadByTheLastMergedValueOfItsDraw) {
    EXPECT_EQ(Held(), 4);
    EXPECT_EQ(Shown(), "4");
    // A merge to 8 while the 4 is held: the chip already shown comes next all the same.
    GameData::GetInstance()->TotalChipValue(8);
    NextHitChip();
    EXPECT_EQ(Held(), 4) << "the chip that the top bar showed";
    EXPECT_EQ(Shown(), "16") << "drawn by the 8 merged before it";
    GameData::GetInstance()->TotalChipValue(4);
    NextHitChip();
    EXPECT_EQ(Held(), 16);
    EXPECT_EQ(Shown(), "2") << "no record for 4";
}

TEST_F(NextChipTest, ANewGameDrawsAfreshFromTheFirstChip) {
    GameData::GetInstance()->TotalChipValue(8);
    NextHitChip();
    EXPECT_EQ(Shown(), "16");
    play->NewGame();
    RunFrames(10);
    EXPECT_EQ(Held(), 4) << "a new game begins from a last merged 2";
    EXPECT_EQ(Shown(), "4");
}

}  // namespace
