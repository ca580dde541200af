/*
 * Drops, holds and recycles chips in a small physics scene and checks how they merge, sound, show
 * rewards, count time on the dead line and follow the aim. Each test takes chips from a pool, lets
 * simulated frames run, then reads back the chip's state, the stored scores, or the `recycled` and
 * `gameOvers` counters kept by two event handlers. A chip absorbs an equal one while it has the
 * hit role, marked by the tag "HitObjectItem", which a dropped chip loses after 1500 ms. Frame
 * counts stand for time at 60 a second, so 96 frames are 1.6 s, and many checks sit just before
 * and just after a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Scripts/Commom/DeadLine.h"
#include "Scripts/Commom/RewardPop.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayerRecordStore.h"
#include "Scripts/GameingPanel/GameObjectItem.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "tests/support/GameTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using engine::SceneObject;
using engine::Vec3;
using testing_support::RunFrames;
using UIEvent::EventType;

// Chip-table indexes.
constexpr int k2 = 0, k8 = 2, k16 = 3, k1024 = 9;
constexpr float kFloorTop = -400;

// A walled floor and the chip pool, as the play panel sets them up, with the panel's answer
// to an absorbed chip.
class GameObjectItemTest : public testing_support::GameTest {
protected:
    // Builds the scene in the order it is needed: the singletons, called here without using what
    // they return, then the floor, the parent object and the chip pool under it. Both handlers
    // capture `this`, so they must not be called once the fixture is gone.
    void SetUp() override {
        GameTest::SetUp();
        GameData::GetInstance();
        Util::GetInstance();
        ConfigData::GetInstance();
        ResourcesService::GetInstance();
        // The floor's centre lies 20 below its top, half its height of 40, which puts the upper
        // face at exactly -400. It spans x from -500 to 500, so a chip placed at x 3000 is well
        // clear of it.
        Static("floor", {0, kFloorTop - 20, 0}, {1000, 40, 100}, false, "Untagged");
        content = SceneObject::Create("content");
        // A failed assertion here ends SetUp and keeps the test body from running, so no test goes
        // on with `pool` still null.
        ASSERT_TRUE(Pool::RegisterPool("chips", "GameObjectItem", 10, content));
        pool = Pool::GetObjectPool("chips");
        EventCenter::AddEvent(EventType::RecycleObject,
                              CallBack<SceneObject*>([this](SceneObject* chip) {
                                  // Counts events, not merges: a test that sends RecycleObject by
                                  // hand raises it too, and must compare it with an earlier
                                  // reading.
                                  ++recycled;
                                  pool->RecycleObject(chip);
                              }));
        EventCenter::AddEvent(EventType::GameOver, CallBack<>([this] { ++gameOvers; }));
    }
    // Adds a collider but no physics body, so the object stays where it is put while chips move
    // against it. With `trigger` set, as for the dead line, it notices chips without holding them
    // up.
    SceneObject* Static(const char* name, Vec3 at, Vec3 size, bool trigger, const char* tag) {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }
    // Places a pooled chip by its centre. `held` decides both the second argument and the tag, so
    // a held chip starts in the hit role and waits for SprayItem, while the others start as
    // resting chips. The pool keeps the object, which is why tests may still read a chip through
    // this pointer after it was recycled.
    GameObjectItem* Chip(int index, float x, float y, bool held = false) {
        SceneObject* object = pool->GetObject();
        object->GetTransform().SetPosition({x, y, 0});
        auto* chip = object->GetComponent<GameObjectItem>();
        chip->InitGameItem(index, !held, held ? "HitObjectItem" : "GameObjectItem");
        return chip;
    }
    // Standing on the floor at x.
    GameObjectItem* Resting(int index, float x) {
        // `size` is the full width, so half of it is the radius. An 8 is 90 wide: its centre goes
        // to -400 + 45 = -355 and it just touches the floor.
        const float radius = GameData::GetInstance()->itemRadii[index].size / 2;
        return Chip(index, x, kFloorTop + radius);
    }
    // The pool's list also holds chips that are not in play, so the active ones are picked out.
    int ActiveChips() const {
        return static_cast<int>(std::count_if(pool->objPool.begin(), pool->objPool.end(),
                                              [](const auto& chip) { return chip->ActiveSelf(); }));
    }
    SceneObject* content = nullptr;
    ObjectPool* pool = nullptr;
    int recycled = 0;
    int gameOvers = 0;
};

// A held 8 falls on an 8 that lies on a 16. The first merge turns the falling chip into a 16,
// which then meets the 16 below and becomes a 32. One drop thus gives two merges and two recycled
// chips, and the dropped chip is the one that survives.
TEST_F(GameObjectItemTest, DroppedChipGrowsAndMergesAgainWhileItIsTheHitChip) {
    GameObjectItem* sixteen = Resting(k16, 0);
    // Heights add up from the floor: 95 for the 16, then half of the 8's 90, puts this centre at
    // 140. The held chip's centre is at 245 and its lower edge at 200, which leaves 15 of air
    // above the stack's top at 185.
    GameObjectItem* eight = Chip(k8, 0, kFloorTop + 95 + 45);
    GameObjectItem* hit = Chip(k8, 0, kFloorTop + 95 + 90 + 60, true);
    RunFrames(10);  // the stack settles
    hit->SprayItem(-350);
    RunFrames(60);  // one second: within the 1500 ms of a hit chip
    EXPECT_EQ(recycled, 2);
    EXPECT_FALSE(eight->Owner().ActiveSelf());
    EXPECT_FALSE(sixteen->Owner().ActiveSelf());
    EXPECT_EQ(hit->ChipValue(), 32);
    // Width, sprite and text have to follow the value together: the chip began as an 8, 90 wide,
    // and a 32 is 100 wide.
    EXPECT_EQ(hit->Rect()->Width(), 100.0f);
    EXPECT_EQ(Part<engine::UiImage>(*hit, "_icon")->GetSprite()->Name(), "body_32");
    EXPECT_EQ(Part<engine::Text>(*hit, "_valueText")->GetText(), "32");
    EXPECT_EQ(GameData::GetInstance()->TotalChipValue(), 32);
    // Loaded from the store after the merges, so this shows that they were saved and not only
    // counted in memory.
    const PlayerRecord record = PlayerRecordStore::Load();
    EXPECT_EQ(record.totalMerges, 2);
    EXPECT_EQ(record.highestChip, 32);
}

// The 8 starts 30 to the side of the 16's centre, so it rolls off instead of balancing on top. The
// number has to cancel the body's turn and still share its centre.
TEST_F(GameObjectItemTest, TheBodyRollsAndTheNumberStaysUpright) {
    Resting(k16, 0);
    // Off the top of the 16, the 8 rolls down its side.
    GameObjectItem* eight = Chip(k8, 30, kFloorTop + 95 + 80);
    RunFrames(40);
    const engine::Transform& body = eight->GetTransform();
    const engine::Transform& number = Part<engine::Text>(*eight, "_valueText")->GetTransform();
    // glm::roll gives the turn about the z axis in radians, so 0.3 is about 17 degrees. The sign
    // is dropped because the direction of the roll does not matter.
    EXPECT_GT(std::abs(glm::roll(body.Rotation())), 0.3f) << "the body has turned";
    EXPECT_NEAR(glm::roll(number.Rotation()), 0.0f, 1e-4f) << "the number has not";
    EXPECT_NEAR(number.Position().x, body.Position().x, 0.01f);
    EXPECT_NEAR(number.Position().y, body.Position().y, 0.01f);
    EXPECT_EQ(Part<engine::UiImage>(*eight, "_icon")->GetSprite()->Name(), "body_8");
    EXPECT_EQ(Part<engine::Text>(*eight, "_valueText")->GetText(), "8");
}

// The held 8's lower edge is 95 above the floor and the resting 8's top is at 90, so the drop has
// only 5 to fall and the merge comes well within the 30 frames allowed.
TEST_F(GameObjectItemTest, AMergeShowsItsRewardRisingFromTheMergePointThenGone) {
    GameObjectItem* resting = Resting(k8, 0);
    GameObjectItem* hit = Chip(k8, 0, kFloorTop + 45 + 95, true);
    hit->SprayItem(-350);
    // Looks at children whether they are active or not. An empty result therefore means that the
    // reward has left `content`, not merely that it is hidden; this test registers no pool for it
    // to go back to.
    const auto pops = [this] {
        std::vector<RewardPop*> found;
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* pop = content->Child(i)->GetComponent<RewardPop>()) found.push_back(pop);
        return found;
    };
    // Goes one frame at a time and stops at the first sight of the reward, because its place is
    // compared with the merge point to within 0.01 and it soon rises away.
    for (int frame = 0; frame < 30 && pops().empty(); ++frame) RunFrames(1);
    ASSERT_EQ(pops().size(), 1u) << "one merge, one reward";
    EXPECT_FALSE(resting->Owner().ActiveSelf());
    RewardPop& pop = *pops().front();
    // There has been a single merge, so the whole score is that merge's reward.
    const std::int32_t reward = GameData::GetInstance()->CurrentScore();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Part<engine::Text>(pop, "_text")->GetText(), "+" + std::to_string(reward));
    // A copy, so it keeps the first position while the reward moves on.
    const Vec3 start = pop.GetTransform().Position();
    EXPECT_NEAR(start.x, hit->MergePoint().x, 0.01f);
    EXPECT_NEAR(start.y, hit->MergePoint().y, 0.01f);
    RunFrames(30);
    ASSERT_EQ(pops().size(), 1u);
    EXPECT_GT(pop.GetTransform().Position().y, start.y + 30) << "it rises";
    EXPECT_LT(Part<engine::Text>(pop, "_text")->GetColor().a, 1.0f) << "and fades";
    RunFrames(30);
    EXPECT_TRUE(pops().empty()) << "then it is gone";
}

// Uses the same two-merge stack as the first test, but watches it frame by frame to see how many
// labels appear on the way.
TEST_F(GameObjectItemTest, AChainFromOneDropShowsOneLabelThatGrowsWithIt) {
    Resting(k16, 0);
    Chip(k8, 0, kFloorTop + 95 + 45);
    GameObjectItem* hit = Chip(k8, 0, kFloorTop + 95 + 90 + 60, true);
    RunFrames(10);
    hit->SprayItem(-350);
    std::vector<RewardPop*> shown;
    // Ends as soon as the chain reaches 32, while the label is still showing, because its pointer
    // is used after the loop. A label already noted is skipped, so a second entry could only come
    // from a second label.
    for (int frame = 0; frame < 60 && hit->ChipValue() != 32; ++frame) {
        RunFrames(1);
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* pop = content->Child(i)->GetComponent<RewardPop>();
                pop && std::find(shown.begin(), shown.end(), pop) == shown.end())
                shown.push_back(pop);
    }
    ASSERT_EQ(hit->ChipValue(), 32);
    ASSERT_EQ(shown.size(), 1u) << "one label for the chain, not one per merge";
    // The score holds the rewards of both merges, so the label must show their sum and not just
    // the last one.
    const std::string total = std::to_string(GameData::GetInstance()->CurrentScore());
    EXPECT_EQ(Part<engine::Text>(*shown[0], "_text")->GetText(), "CHAIN x2 +" + total);
    EXPECT_NEAR(shown[0]->GetTransform().Position().x, hit->MergePoint().x, 0.01f)
        << "over the last merge";
}

// Here the two effects have pools of their own, so a finished effect is switched off, stays under
// `content` and is used again. The second merge must therefore undo what the first run left
// behind: place, fade, ring size, spark positions and order among the children.
TEST_F(GameObjectItemTest, MergeEffectsGoBackToTheirPoolsAndStartOverAtTheNextMerge) {
    for (const std::string* name :
         {&GameObjectItem::BurstEffectName, &GameObjectItem::RewardEffectName})
        ASSERT_TRUE(Pool::RegisterPool(
            *name, ResourcesService::GetInstance()->LoadEffectTemplate(*name), 0, content));
    // Finds a reward by its component and a burst by its name, active or not, in child order.
    // Comparing two results thus checks the order as well as the objects.
    const auto effects = [this] {
        std::vector<SceneObject*> found;
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            if (content->Child(i)->GetComponent<RewardPop>() ||
                content->Child(i)->Name() == GameObjectItem::BurstEffectName)
                found.push_back(content->Child(i));
        return found;
    };
    // Returns on the frame after which the value is no longer 8, so the effects are looked at near
    // their start. The two calls use x -200 and 200, far enough apart that the second drop cannot
    // meet the 16 left by the first.
    const auto merge = [this](float x) {
        Resting(k8, x);
        GameObjectItem* hit = Chip(k8, x, kFloorTop + 45 + 95, true);
        hit->SprayItem(-350);
        for (int frame = 0; frame < 30 && hit->ChipValue() == 8; ++frame) RunFrames(1);
        return hit;
    };
    merge(-200);
    const std::vector<SceneObject*> first = effects();
    ASSERT_EQ(first.size(), 2u) << "a burst and a reward";
    RunFrames(60);
    for (SceneObject* effect : first) EXPECT_FALSE(effect->ActiveSelf()) << "back in its pool";
    const std::int32_t scoreBefore = GameData::GetInstance()->CurrentScore();
    // A new child goes to the end of `content`, after both effects. They can be the last two again
    // only if reuse moves them there.
    SceneObject::Create("made since", content);
    GameObjectItem* hit = merge(200);
    ASSERT_EQ(effects(), first) << "the same two, no new ones";
    const std::size_t count = content->ChildCount();
    EXPECT_EQ(content->Child(count - 2), first[0]) << "drawn over what came since";
    EXPECT_EQ(content->Child(count - 1), first[1]);
    for (SceneObject* effect : first) {
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_NEAR(effect->GetTransform().Position().x, hit->MergePoint().x, 0.01f);
    }
    // Either effect may come first among the children, so the reward is recognised by its
    // component and the burst is taken to be the other one.
    RewardPop* pop = first[0]->GetComponent<RewardPop>();
    if (!pop) pop = first[1]->GetComponent<RewardPop>();
    ASSERT_NE(pop, nullptr);
    // By now the score includes the first merge, so only the difference belongs to this label.
    EXPECT_EQ(Part<engine::Text>(*pop, "_text")->GetText(),
              "+" + std::to_string(GameData::GetInstance()->CurrentScore() - scoreBefore));
    EXPECT_EQ(Part<engine::Text>(*pop, "_text")->GetColor().a, 1.0f) << "shown again in full";
    SceneObject* burst = first[0] == &pop->Owner() ? first[1] : first[0];
    // Child 0 is the ring and the other 14 are sparks. A small ring and sparks within 30 of the
    // middle show that the burst began anew instead of going on from its old end.
    ASSERT_EQ(burst->ChildCount(), 15u);
    EXPECT_LT(burst->Child(0)->GetTransform().LocalScale().x, 0.6f) << "the ring grows again";
    for (std::size_t i = 1; i < burst->ChildCount(); ++i) {
        EXPECT_TRUE(burst->Child(i)->ActiveSelf());
        EXPECT_LT(glm::length(burst->Child(i)->GetTransform().LocalPosition()), 30.0f)
            << "each spark sets out from the middle again";
    }
}

// The 8 lands on a 16, which it cannot absorb, so the two stay in contact after the first touch
// and a repeated sound would be noticed.
TEST_F(GameObjectItemTest, ADroppedChipSoundsOnceWhenItFirstLands) {
    Resting(k16, 0);
    GameObjectItem* hit = Chip(k8, 0, kFloorTop + 95 + 200, true);
    RunFrames(5);
    EXPECT_TRUE(engine::Audio::PlayingOneShots().empty()) << "held, it makes no sound";
    hit->SprayItem(-350);
    std::size_t lands = 0;
    // Read after the release, so that only sounds started from here on are counted.
    std::size_t before = engine::Audio::OneShotCount();
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        const std::vector<std::string> playing = engine::Audio::PlayingOneShots();
        // A sound is listed for as long as it plays, so its name alone would be counted again on
        // later frames. The total must also have grown during this frame.
        if (engine::Audio::OneShotCount() > before && !playing.empty() && playing.back() == "land")
            ++lands;
        before = engine::Audio::OneShotCount();
    }
    EXPECT_EQ(lands, 1u) << "the first touch from above, and only that";
    EXPECT_EQ(recycled, 0);
}

TEST_F(GameObjectItemTest, ARestingChipNoLongerAbsorbs) {
    GameObjectItem* dropped = Resting(k8, 200);
    // The tag is set by hand to give the hit role to a chip that already lies on the floor;
    // SprayItem then starts its 1500 ms.
    dropped->Owner().SetTag("HitObjectItem");
    dropped->SprayItem(-350);
    GameObjectItem* other = Resting(k8, -200);
    RunFrames(96);  // 1600 ms after the release
    EXPECT_EQ(dropped->Owner().Tag(), "GameObjectItem");
    // The centres are now 90 apart, twice the 8's radius of 45, so the equal chips touch and only
    // the lost role keeps them from merging.
    other->Owner().GetTransform().SetPosition({200 - 90, kFloorTop + 45, 0});
    RunFrames(30);
    EXPECT_EQ(recycled, 0);
    EXPECT_EQ(dropped->ChipValue(), 8);
    EXPECT_EQ(other->ChipValue(), 8);
}

// A drop leaves a change of tag due 1500 ms later. The chip is recycled after 500 ms and taken out
// again as a held 16, and the change left over from its first life must not reach it.
TEST_F(GameObjectItemTest, AChipTakenBackSoonAfterItsDropIsNotRetaggedInItsNextLife) {
    GameObjectItem* dropped = Chip(k8, 0, kFloorTop + 200, true);
    dropped->SprayItem(-350);
    RunFrames(30);  // half a second: the chip's resting moment is still to come
    EventCenter::SendEvent(EventType::RecycleObject, &dropped->Owner());
    GameObjectItem* held = nullptr;
    // Which chip the pool hands out is its own choice, so chips are drawn until the same object
    // comes back. They go to x 3000, where they touch nothing.
    for (int i = 0; i < 10 && held != dropped; ++i) held = Chip(k16, 3000, 0, true);
    ASSERT_EQ(held, dropped);
    // With the 30 frames before, this makes 96 frames or 1600 ms since the drop, 100 ms after the
    // old change was due.
    RunFrames(66);  // past the 1500 ms of the first life
    EXPECT_EQ(held->Owner().Tag(), "HitObjectItem") << "still the held chip";
}

TEST_F(GameObjectItemTest, AChipGivenTheHitRoleAgainAbsorbsWhatItTouches) {
    GameObjectItem* eight = Resting(k8, 0);
    GameObjectItem* hit = Resting(k8, 300);
    RunFrames(10);
    ASSERT_EQ(recycled, 0);
    // As the pool hands out a chip it took back, to be the held chip; held against an equal one.
    hit->InitGameItem(k8, false, "HitObjectItem");
    // Two 8s touch at 90 apart, so at 88 they overlap by 2. There is no SprayItem here: the role
    // and the contact are enough for a merge.
    hit->Owner().GetTransform().SetPosition({88, kFloorTop + 45, 0});
    RunFrames(2);
    EXPECT_EQ(recycled, 1);
    EXPECT_FALSE(eight->Owner().ActiveSelf());
    EXPECT_EQ(hit->ChipValue(), 16);
}

// The container's walls as the play panel's template has them: inner faces at -300 and 300,
// 20 thick; a ledge by the left wall holds a resting chip up where the held chip is aimed.
class HeldChipTest : public GameObjectItemTest {
protected:
    static constexpr float kInner = 300;
    static constexpr float kHeight = 300;
    // The most the aim moves the held chip in one physics step in play.
    static constexpr float kLargestAimStep = 56;

    void SetUp() override {
        GameObjectItemTest::SetUp();
        // Each wall's centre is 310 from the middle: 300 to the inner face plus half the
        // thickness.
        Static("left wall", {-kInner - 10, 0, 0}, {20, 960, 100}, false, "Untagged");
        Static("right wall", {kInner + 10, 0, 0}, {20, 960, 100}, false, "Untagged");
    }
    // A resting chip on a ledge against the left wall, at the held chip's height.
    GameObjectItem* ByTheWall(int index) {
        const float radius = GameData::GetInstance()->itemRadii[index].size / 2;
        // The ledge's top is at kHeight - radius, which brings the chip's centre level with the
        // held chip. The ledge stays until the test ends, so a second call with another index
        // would add one at another height.
        Static("ledge", {-kInner + 50, kHeight - radius - 10, 0}, {100, 20, 100}, false,
               "Untagged");
        GameObjectItem* chip = Chip(index, -kInner + radius, kHeight);
        RunFrames(30);  // settled on the ledge
        return chip;
    }
    // Moves the held chip from `from` to `to` at the largest aim step, a physics step each,
    // and notes the leftmost x the resting chip reached.
    void Sweep(GameObjectItem* held, float from, float to, GameObjectItem* resting) {
        // From 250 to -250 is 500, and 500 / 56 rounds up to 9 steps of about 55.6, none above the
        // limit. Both ends are included, so 10 positions are set. `from` and `to` must differ,
        // because the distance is divided by the step count.
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / kLargestAimStep));
        for (int step = 0; step <= steps; ++step) {
            const float x = from + (to - from) * static_cast<float>(step) / steps;
            held->GetTransform().SetPosition({x, kHeight, 0});
            // A frame as long as one fixed step lets physics see each position once, so the held
            // chip cannot jump past the resting one unseen.
            RunFrames(1, engine::Time::FixedDeltaTime);
            leftmost = std::min(leftmost, resting->GetTransform().Position().x);
        }
    }
    // Starts far to the right of the scene, so the first reading replaces it.
    float leftmost = 1e9f;
};

// Index 4 is a 32: it has to pass over the resting 16 both ways without moving it. The held 16
// meets its equal instead, absorbs it and becomes a 32.
TEST_F(HeldChipTest, SweepingOverARestingChipByTheWallMovesItNotAndAbsorbsItOnlyIfEqual) {
    struct Case {
        int held;
        int resting;
        bool absorbed;
    };
    for (const Case& c : {Case{4, k16, false}, Case{k16, k16, true}}) {
        SCOPED_TRACE(testing::Message() << "held index " << c.held);
        GameObjectItem* resting = ByTheWall(c.resting);
        const float start = resting->GetTransform().Position().x;
        // Set again for each case, or the second would start with the lowest x of the first.
        leftmost = start;
        GameObjectItem* held = Chip(c.held, 250, kHeight, true);
        // The first case ends by giving two chips back through the event, so the second begins
        // with a count of 2 and only the difference tells of a merge.
        const int before = recycled;
        Sweep(held, 250, -250, resting);
        Sweep(held, -250, 250, resting);
        EXPECT_EQ(recycled - before, c.absorbed ? 1 : 0);
        if (c.absorbed) {
            EXPECT_EQ(held->ChipValue(), 32);
        } else {
            EXPECT_NEAR(leftmost, start, 1) << "the held chip pushed it";
            EXPECT_NEAR(resting->GetTransform().Position().x, start, 1);
            // Needed only where nothing was absorbed; in the other case the merge has already sent
            // the resting chip back to the pool.
            EventCenter::SendEvent(EventType::RecycleObject, &resting->Owner());
        }
        EventCenter::SendEvent(EventType::RecycleObject, &held->Owner());
        EXPECT_EQ(gameOvers, 0) << "the held chip is not the dead line";
    }
}

// The 32 is held at x -220 and the 16 rests near -252, about 32 apart where their radii add up to
// more than 97. On release they have to part from this deep overlap, and the push must not drive
// the 16 into the wall.
TEST_F(HeldChipTest, DroppedOverARestingChipOfAnotherValueItPushesItNoFurtherThanTheWall) {
    GameObjectItem* resting = ByTheWall(k16);
    // Held deep over the resting chip, then dropped there.
    GameObjectItem* held = Chip(4, -kInner + 80, kHeight, true);
    RunFrames(2);
    held->SprayItem(-350);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        // Notes the lowest x over two seconds, so a chip that went into the wall and came back out
        // would be caught as well.
        leftmost = std::min(leftmost, resting->GetTransform().Position().x);
    }
    EXPECT_EQ(recycled, 0);
    EXPECT_GT(leftmost, -kInner) << "its centre stays inside the wall";
    for (const GameObjectItem* chip : {resting, held}) {
        const Vec3 at = chip->GetTransform().Position();
        EXPECT_GT(at.x, -kInner);
        EXPECT_LT(at.x, kInner);
        EXPECT_GT(at.y, kFloorTop);
    }
}

// Doubling would give 2048, a value the chips do not reach. The merge must still recycle one chip
// and count in the record while the value stays at 1024.
TEST_F(GameObjectItemTest, TwoTopChipsMergeIntoOneThatStaysTheTopValue) {
    Resting(k1024, 0);
    GameObjectItem* hit = Chip(k1024, 0, kFloorTop + 150 + 80, true);
    hit->SprayItem(-350);
    RunFrames(40);
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(hit->ChipValue(), 1024);
    EXPECT_EQ(GameData::GetInstance()->TotalChipValue(), 1024);
    EXPECT_EQ(PlayerRecordStore::Load().totalMerges, 1);
    EXPECT_EQ(PlayerRecordStore::Load().highestChip, 1024);
}

// No chip takes a value from outside the table; one that had such a value would still absorb
// its equal, keep its value and say why, rather than grow into a step it does not have.
TEST_F(GameObjectItemTest, AValueOutOfTheChipTableAbsorbsKeepsItsValueAndIsNamed) {
    GameObjectItem* resting = Resting(k8, 0);
    GameObjectItem* hit = Chip(k8, 0, kFloorTop + 90 + 80, true);
    // Both chips get the same value, so they still count as equal and the merge goes ahead.
    // Writing the field directly leaves the width of an 8, which is why 90 is expected below.
    for (GameObjectItem* chip : {resting, hit}) testing_support::SetField(*chip, "chipValue", 3);
    // Capturing has to begin before the drop, since the error is logged when the chips merge.
    engine::LogCapture log;
    hit->SprayItem(-350);
    RunFrames(40);
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(hit->ChipValue(), 3);
    EXPECT_EQ(hit->Rect()->Width(), 90.0f);
    EXPECT_EQ(GameData::GetInstance()->TotalChipValue(), 2) << "the last merged value stays";
    EXPECT_EQ(log.CountStartingWith(engine::LogLevel::Error, "GameObjectItem: chip value 3"), 1u);
}

// The two resting 8s are 90 apart and touch, yet stay separate because neither has the hit role.
// The third falls midway and can meet both at once; after one merge it is a 16 and no longer equal
// to the chip that is left.
TEST_F(GameObjectItemTest, AChipTouchingTwoEqualChipsAbsorbsOnlyOne) {
    GameObjectItem* left = Resting(k8, -45);
    GameObjectItem* right = Resting(k8, 45);
    // The start is just clear of both: 45 across and 80 up make a distance of about 91.8, and
    // contact begins at 90.
    GameObjectItem* hit = Chip(k8, 0, kFloorTop + 45 + 80, true);
    hit->SprayItem(-350);
    RunFrames(40);
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(hit->ChipValue(), 16);
    EXPECT_NE(left->Owner().ActiveSelf(), right->Owner().ActiveSelf())
        << "exactly one of them went";
    EXPECT_EQ(ActiveChips(), 2) << "nothing vanishes without a merge";
}

// The limit of 1.25 s is bracketed: 72 frames are 1.2 s and must not end the game, 78 frames are
// 1.3 s and must.
TEST_F(GameObjectItemTest, RestingOnTheDeadLineEndsTheGameAfterOneAndAQuarterSeconds) {
    Static("deadline", {0, 0, 0}, {600, 20, 100}, true, "DeadLine");
    GameObjectItem* chip = Chip(k8, 0, 0);
    // The line is a trigger and cannot carry the chip, so gravity is switched off to keep it
    // there.
    chip->Body()->SetUseGravity(false);
    RunFrames(72);  // 1.2 s
    EXPECT_EQ(gameOvers, 0);
    RunFrames(6);
    EXPECT_GE(gameOvers, 1) << "and it repeats each step while the chip stays";
}

// One second on the line, half a second away, then 1.2 s on it again. A clock that merely paused
// would reach 2.2 s and end the game, so no game over here means that leaving sets it back to
// zero.
TEST_F(GameObjectItemTest, LeavingTheDeadLineAndComingBackStartsFromZero) {
    Static("deadline", {0, 0, 0}, {600, 20, 100}, true, "DeadLine");
    GameObjectItem* chip = Chip(k8, 0, 0);
    chip->Body()->SetUseGravity(false);
    RunFrames(60);
    // At y 200 the chip's lower edge is at 155, far above the line's top at 10.
    chip->Owner().GetTransform().SetPosition({0, 200, 0});
    RunFrames(30);
    chip->Owner().GetTransform().SetPosition({0, 0, 0});
    RunFrames(72);
    EXPECT_EQ(gameOvers, 0);
    RunFrames(8);
    EXPECT_GE(gameOvers, 1);
}

// A chip held on the line without gravity, as if it rested there.
GameObjectItem* OnTheLine(GameObjectItem* chip) {
    chip->Owner().GetTransform().SetPosition({0, 0, 0});
    chip->Body()->SetUseGravity(false);
    // Speed left from a drop or a fall would carry the chip off the line, as no gravity or floor
    // is there to settle it.
    chip->Body()->SetVelocity({0, 0, 0});
    return chip;
}

// The second of the first life and the 1.2 s of the next add up to more than the 1.25 s limit, so
// the game goes on only if the clock was reset in between.
TEST_F(GameObjectItemTest, AChipFromThePoolStartsWithItsDeadLineClockAtZero) {
    Static("deadline", {0, 0, 0}, {600, 20, 100}, true, "DeadLine");
    GameObjectItem* chip = OnTheLine(Chip(k8, 0, 0));
    RunFrames(60);  // a second of its first life on the line
    ASSERT_EQ(gameOvers, 0);
    EventCenter::SendEvent(EventType::RecycleObject, &chip->Owner());
    GameObjectItem* again = nullptr;
    // Far off the line until the pool hands the same chip out again.
    for (int i = 0; i < 10 && again != chip; ++i) again = Chip(k16, 3000, 0);
    ASSERT_EQ(again, chip);
    OnTheLine(again);
    RunFrames(72);  // 1.2 s of its new life
    EXPECT_EQ(gameOvers, 0);
    RunFrames(6);
    EXPECT_GE(gameOvers, 1);
}

// The chip is on the line for the 1.6 s of its drop without ending the game, because its time
// counts only from the moment it takes the resting tag.
TEST_F(GameObjectItemTest, ADroppedChipCountsOnTheLineFromItsFirstMomentAtRest) {
    Static("deadline", {0, 0, 0}, {600, 20, 100}, true, "DeadLine");
    GameObjectItem* hit = Chip(k8, 0, 0, true);
    hit->ResumeDeadTime(45);  // time carried from anywhere counts for nothing once it rests
    hit->SprayItem(0);
    OnTheLine(hit);
    RunFrames(96);  // past the 1500 ms of a dropped chip
    ASSERT_EQ(hit->Owner().Tag(), "GameObjectItem");
    // It came to rest at 1.5 s, so 0.1 s had already passed before these 1.1 s. The 12 frames
    // after them bring the total to 1.4 s, past the limit.
    RunFrames(66);  // about 1.2 s at rest on the line
    EXPECT_EQ(gameOvers, 0);
    RunFrames(12);
    EXPECT_GE(gameOvers, 1);
}

TEST_F(GameObjectItemTest, ALingeringChipTurnsRedTheLinePulsesAndTheWarningSoundsOnce) {
    SceneObject* line = Static("deadline", {0, 0, 0}, {600, 20, 100}, true, "DeadLine");
    auto* deadLine = line->AddComponent<DeadLine>();
    SceneObject* glowObject = SceneObject::Create("glow");
    glowObject->SetParent(line, false);
    glowObject->AddComponent<engine::UiImage>();
    // The dead line finds its parts through these fields, so the scene built by hand is tied to it
    // by the objects' names.
    testing_support::SetField(*deadLine, "_glow", "glow");
    SceneObject* solid = SceneObject::Create("solid", line);
    solid->SetActive(false);
    testing_support::SetField(*deadLine, "_solid", "solid");
    // A teal chip: a tint alone would only have darkened it.
    GameObjectItem* chip = OnTheLine(Chip(k2, 0, 0));
    engine::UiImage* warning = Part<engine::UiImage>(*chip, "_warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->Owner().ActiveSelf()) << "no red off the line";
    // The warning sound is checked as a difference from this count: not yet after 0.1 s, once
    // during the next second, and once more within half a second of coming back.
    const std::size_t sounds = engine::Audio::OneShotCount();
    RunFrames(6);  // 0.1 s
    ASSERT_TRUE(warning->Owner().ActiveInHierarchy()) << "red from the start";
    const engine::Color early = warning->GetColor();
    EXPECT_GT(early.r, 2 * early.g);
    EXPECT_GT(early.r, 2 * early.b);
    EXPECT_GT(early.a, 0);
    EXPECT_EQ(Part<engine::UiImage>(*chip, "_icon")->GetColor(), (engine::Color{1, 1, 1, 1}))
        << "the body as it is";
    EXPECT_TRUE(glowObject->ActiveSelf());
    EXPECT_EQ(engine::Audio::OneShotCount(), sounds) << "not yet: it may only be passing";
    // Shapes that read without colour: the line solid, a ring round the chip that pulses.
    EXPECT_TRUE(solid->ActiveSelf());
    SceneObject* ring = warning->Owner().FindChild(DeadLine::RingName);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
    float brightest = 0;
    std::size_t pulsesRising = 0;
    float last = 0;
    // Starting values outside the range expected of the ring, so the first frame replaces both.
    float smallestRing = 10, largestRing = 0;
    for (int i = 0; i < 60; ++i) {  // up to 1.1 s
        RunFrames(1);
        const float glow = Part<engine::UiImage>(*deadLine, "_glow")->GetColor().a;
        brightest = std::max(brightest, glow);
        // The first frame has no earlier glow to compare with, so it is left out.
        if (glow > last && i > 0) ++pulsesRising;
        last = glow;
        smallestRing = std::min(smallestRing, ring->GetTransform().LocalScale().x);
        largestRing = std::max(largestRing, ring->GetTransform().LocalScale().x);
    }
    EXPECT_GT(largestRing, smallestRing + 0.08f) << "the ring pulses";
    EXPECT_EQ(gameOvers, 0);
    EXPECT_GT(warning->GetColor().a, early.a) << "redder as its time runs out";
    EXPECT_GT(brightest, 0.6f) << "the line glows";
    EXPECT_GT(pulsesRising, 0u);
    EXPECT_EQ(engine::Audio::OneShotCount(), sounds + 1) << "one warning for one lingering";

    chip->Owner().GetTransform().SetPosition({0, 200, 0});
    RunFrames(6);
    EXPECT_FALSE(warning->Owner().ActiveSelf()) << "off the line, its own colour again";
    EXPECT_FALSE(glowObject->ActiveSelf());
    EXPECT_FALSE(solid->ActiveSelf()) << "dashed again";
    chip->Owner().GetTransform().SetPosition({0, 0, 0});
    RunFrames(30);
    EXPECT_EQ(engine::Audio::OneShotCount(), sounds + 2) << "a new lingering warns again";
}

// Two thirds of the way from 0 to 90 is 60. The range reaches 300 to each side, and the chip's
// half width of 50 comes off that, so its centre stops at 250.
TEST_F(GameObjectItemTest, AimStepsTwoThirdsAtSixtyFramesAndKeepsInsideTheRange) {
    SceneObject* rangeObject = SceneObject::Create("range");
    auto* range = rangeObject->AddComponent<engine::LayoutRect>();
    range->SetSizeDelta({600, 10});
    GameObjectItem* chip = Chip(4, 0, 300, true);  // a 32: 100 wide
    // Gives the aim a frame length to work with. The calls that follow without new frames each use
    // that same length.
    RunFrames(1);
    chip->SetPosition(90, *range);
    EXPECT_NEAR(chip->Rect()->AnchoredPosition().x, 60, 0.5f);
    for (int i = 0; i < 10; ++i) chip->SetPosition(1000, *range);
    // Compared as an exact value, because the chip has to reach the edge itself and not just draw
    // near to it.
    EXPECT_FLOAT_EQ(chip->Rect()->AnchoredPosition().x, 250);
    for (int i = 0; i < 10; ++i) chip->SetPosition(-1000, *range);
    EXPECT_FLOAT_EQ(chip->Rect()->AnchoredPosition().x, -250);
    RunFrames(1, 0.5f);  // a long stall, counted as the longest frame, lands on the target
    chip->SetPosition(10, *range);
    EXPECT_NEAR(chip->AimX(), 10, 0.01f);
}

// The share of the way left must depend on the time passed and not on the number of frames. A 60
// Hz frame leaves a third, so 50 ms leaves a third of a third of a third, 1/27, and the chip
// stands near 86.67 at each rate.
TEST_F(GameObjectItemTest, AimCoversTheSameWayInTheSameTimeAtAnyFrameRate) {
    SceneObject* rangeObject = SceneObject::Create("range");
    auto* range = rangeObject->AddComponent<engine::LayoutRect>();
    range->SetSizeDelta({600, 10});
    GameObjectItem* chip = Chip(4, 0, 300, true);
    // 50 ms of aiming at 90: three frames of two thirds each at 60 Hz.
    const float expected = 90 * (1 - 1.0f / 27);
    for (int hz : {20, 60, 120, 144, 240}) {
        chip->Rect()->SetAnchoredPosition({0, 300});
        // Whole frames in 50 ms: 1, 3, 6, 7 and 12 for the listed rates. The frame length is then
        // 0.05 s divided by that count, so at 144 Hz the 7 frames still add up to exactly the same
        // time.
        const int frames = hz / 20;
        const float frame = 0.05f / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, frame);
            chip->SetPosition(90, *range);
        }
        EXPECT_NEAR(chip->AimX(), expected, 0.05f) << hz << " Hz";
    }
}

}  // namespace
