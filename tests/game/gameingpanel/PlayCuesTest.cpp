/*
 * Drives the real play panel frame by frame and checks the cues it gives from the pile: the merge
 * hint, the drop guide and the dead line's glow. SetUp opens the panel and keeps the held chip
 * with its index in the radius table. The tests then take chips from the panel's own pool and
 * place them at points measured from the held chip or from the line. Those that need a pile
 * without a match call NoTwinInThePile first, since a starting chip could otherwise be a twin of
 * the held one. After a chip is placed or moved, frames are run before the cue is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Scripts/Commom/DeadLine.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

// What the play panel tells the player from the pile, on the real panel and its physics.
class PlayCuesTest : public testing_support::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        play = Play();
        ASSERT_NE(play, nullptr);
        held = play->HitChip();
        ASSERT_NE(held, nullptr);
        heldIndex = IndexOf(held->ChipValue());
    }
    // A value that the table lacks gives the table's size, one past the last index, so the value
    // passed has to come from the table.
    static int IndexOf(std::int32_t value) {
        const auto& radii = GameData::GetInstance()->itemRadii;
        return static_cast<int>(std::find_if(radii.begin(), radii.end(),
                                             [&](const auto& r) { return r.chipValue == value; }) -
                                radii.begin());
    }
    // A chip of the table step `index` at (x, y) in the world, tagged as resting; without
    // gravity it stays put.
    GameObjectItem& RestingAt(int index, float x, float y, bool falls = false) {
        engine::SceneObject* chip = play->ChipPool()->GetObject();
        chip->GetTransform().SetPosition({x, y, 0});
        auto* item = chip->GetComponent<GameObjectItem>();
        item->InitGameItem(index, falls, "GameObjectItem");
        return *item;
    }
    // Every starting chip becomes a step that is not the held chip's.
    void NoTwinInThePile() {
        // ContainerChips gives const pointers, hence the cast. Adding one and wrapping at five
        // stays within the first five steps and can never give heldIndex itself: 1 gives 2, and 4
        // gives 0.
        for (const GameObjectItem* chip : play->ContainerChips())
            const_cast<GameObjectItem*>(chip)->InitGameItem((heldIndex + 1) % 5, true,
                                                            "GameObjectItem");
        RunFrames(2);
    }
    engine::Vec3 HeldAt() const { return held->GetTransform().Position(); }
    bool GuideLit() const { return Part<DropGuide>(*play, "_guide")->AtTwin(); }
    GameingPanel* play = nullptr;
    GameObjectItem* held = nullptr;
    int heldIndex = 0;
};

TEST_F(PlayCuesTest, TheFirstGameTellsTheRuleUntilItsFirstMergeAndTheStoreRemembers) {
    engine::SceneObject& hint = Part<MergeHint>(*play, "_hint")->Owner();
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_EQ(hint.GetComponent<engine::Text>()->GetText(), "Drop a chip onto its twin to merge");
    // Held, the hit chip absorbs a twin it overlaps.
    RestingAt(heldIndex, HeldAt().x, HeldAt().y, true);
    RunFrames(3);
    // The held chip must have moved up one step of the table, from index 0 to 1 for instance,
    // before the hint's going can be put down to a merge.
    ASSERT_EQ(held->ChipValue(), GameData::GetInstance()->itemRadii[heldIndex + 1].chipValue);
    EXPECT_FALSE(hint.ActiveSelf()) << "gone at the first merge";
    EXPECT_TRUE(GameData::GetInstance()->MergeLearned());
    // The new game runs on the same store, where the merge is already marked as learned, so the
    // hint stays hidden.
    play->NewGame();
    EXPECT_FALSE(hint.ActiveSelf()) << "and not shown again on this store";
}

// Compares the text with the hint's own instead of a second copy of the sentence, so the two
// wordings cannot drift apart unnoticed.
TEST_F(PlayCuesTest, TheLoadingTipTellsTheSameRule) {
    const auto launch = engine::ResourceStore::Shared().LoadTemplate("Scenes/Launch/Canvas");
    ASSERT_NE(launch, nullptr);
    bool found = false;
    // The lambda is handed to itself as `self`, because a lambda with a deduced type cannot call
    // itself by name.
    const auto search = [&](const engine::SceneObject& object, auto& self) -> void {
        if (const auto* text = object.GetComponent<engine::Text>())
            found = found ||
                    text->GetText() ==
                        Part<MergeHint>(*play, "_hint")->GetComponent<engine::Text>()->GetText();
        for (std::size_t i = 0; i < object.ChildCount(); ++i) self(*object.Child(i), self);
    };
    search(*launch->Root(), search);
    EXPECT_TRUE(found);
}

TEST_F(PlayCuesTest, TheGuideLightsOnlyOverATwinThatIsTheFirstChipUnderIt) {
    NoTwinInThePile();
    EXPECT_FALSE(GuideLit()) << "no twin in the pile";
    const float x = HeldAt().x;
    // Leaves room for another chip between the two: placed 120 above the twin, it is still 280
    // below the held chip.
    const float below = HeldAt().y - 400;
    GameObjectItem& twin = RestingAt(heldIndex, x + 10, below);
    RunFrames(1);
    EXPECT_TRUE(GuideLit()) << "its twin under it";
    const engine::Vec3 plainScale{1, 1, 1};
    EXPECT_NE(Part<DropGuide>(*play, "_guide")->GetTransform().LocalScale(), plainScale)
        << "wider, not only brighter";
    // Ten units off the guide's middle on the other side, and higher than the twin, so this is now
    // the first chip the guide meets.
    GameObjectItem& other = RestingAt((heldIndex + 1) % 5, x - 10, below + 120);
    RunFrames(1);
    EXPECT_FALSE(GuideLit()) << "another chip lies between";
    // Moved 250 aside at the same height, the chip leaves the guide's path, and the twin is the
    // first one under it again.
    other.Owner().GetTransform().SetPosition({x + 250, below + 120, 0});
    RunFrames(1);
    EXPECT_TRUE(GuideLit());
    // The twin keeps its height and only moves 150 aside, which tests the guide's width. The scale
    // has to return to exactly 1 as well.
    twin.Owner().GetTransform().SetPosition({x + 150, below, 0});
    RunFrames(1);
    EXPECT_FALSE(GuideLit()) << "a twin beside the guide is not under it";
    EXPECT_EQ(Part<DropGuide>(*play, "_guide")->GetTransform().LocalScale(), plainScale);
}

TEST_F(PlayCuesTest, TheDeadLineShowsItselfOnceThePileIsWithinAChipOfIt) {
    NoTwinInThePile();
    const engine::SceneObject& line = *Part<engine::SceneObject>(*play, "_deadLine");
    const engine::SceneObject& glow =
        Part<engine::UiImage>(*line.GetComponent<DeadLine>(), "_glow")->Owner();
    EXPECT_FALSE(glow.ActiveSelf()) << "a low pile";
    // The position is taken as the line's middle, so half the height below it is the lower edge,
    // from which the gap to the pile is measured.
    const float lineBottom = line.GetTransform().Position().y - line.Layout()->Height() / 2;
    const float chip = held->Rect()->Height();
    const int index = (heldIndex + 1) % 5;
    const float radius = GameData::GetInstance()->itemRadii[index].size / 2;
    // A chip's top edge lies one radius above its centre, so the gap to the line is a held chip's
    // height plus 5. The later move turns the 5 round: with a chip 100 high the gap goes from 105
    // to 95, across the limit.
    GameObjectItem& top = RestingAt(index, -200, lineBottom - chip - radius - 5);
    RunFrames(2);
    EXPECT_FALSE(glow.ActiveSelf()) << "more than a chip below";
    top.Owner().GetTransform().SetPosition({-200, lineBottom - chip - radius + 5, 0});
    RunFrames(2);
    ASSERT_TRUE(glow.ActiveSelf()) << "within a chip";
    float strongest = 0;
    // The glow may rise and fall, so one reading could catch it at its weakest. The strongest of
    // 120 frames, about two seconds, is compared with the bounds instead.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        strongest =
            std::max(strongest,
                     Part<engine::UiImage>(*line.GetComponent<DeadLine>(), "_glow")->GetColor().a);
    }
    EXPECT_GT(strongest, 0.2f);
    EXPECT_LT(strongest, 0.8f) << "gently: it is not yet the lingering warning";
    EXPECT_FALSE(Part<engine::SceneObject>(*line.GetComponent<DeadLine>(), "_solid")->ActiveSelf())
        << "still dashed";
}

}  // namespace
