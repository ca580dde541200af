/*
 * Checks that an object's world placement stays right after changes to its own or its parents'
 * layout, and after it is moved in the hierarchy. The main test reads one tree, changes it, and
 * compares it with a second tree that got the same change without being read first, so any stale
 * value left from the early read shows as a difference. The other tests cover the version numbers
 * that tell of placement changes, objects that don't turn with their parent, and setting position
 * and rotation in one call. Tree is the shared scene, and its readings must be taken before a
 * second tree is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A canvas-like rectangle, a stretched and turned panel in it, a cornered item in the panel
// and a plain object under the item; a smaller shelf beside the panel.
struct Tree {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* panel = SceneObject::Create("panel", root);
    SceneObject* item = SceneObject::Create("item", panel);
    SceneObject* leaf = SceneObject::Create("leaf", item);
    SceneObject* shelf = SceneObject::Create("shelf", root);

    Tree() {
        root->AddComponent<LayoutRect>()->SetSizeDelta({720, 1280});
        shelf->AddComponent<LayoutRect>()->SetSizeDelta({300, 200});
        auto* panelRect = panel->AddComponent<LayoutRect>();
        // Anchors on opposite corners tie the panel's size to root's, so a change to root has to
        // reach item and leaf through the panel.
        panelRect->SetAnchorMin({0, 0});
        panelRect->SetAnchorMax({1, 1});
        panelRect->SetSizeDelta({-40, -40});
        panel->GetTransform().SetLocalRotation(glm::angleAxis(0.3f, Vec3(0, 0, 1)));
        // The x and y scales differ on purpose-built ground: together with the turn above, scaling
        // then turning gives another result than turning then scaling, so a wrong order shows in
        // the children.
        panel->GetTransform().SetLocalScale({1.5f, 0.5f, 1});
        auto* itemRect = item->AddComponent<LayoutRect>();
        itemRect->SetAnchorMin({1, 0});
        itemRect->SetAnchorMax({1, 0});
        itemRect->SetAnchoredPosition({-30, 25});
        leaf->GetTransform().SetLocalPosition({7, 9, 2});
    }
    // Throws the values away: the calls matter only because they have the placements worked out
    // before a change is applied. Shelf is not read.
    void Read() const {
        for (const SceneObject* object : {root, panel, item, leaf}) {
            object->GetTransform().Position();
            object->GetTransform().Rotation();
        }
    }
    // What each part reads now: taken before another tree is made, as making one changes
    // sizes and with them every placement worked out before.
    struct Reading {
        Vec3 position;
        Quat rotation;
        glm::mat4 matrix;
        Vec2 size;
    };
    // Copies the values out in the order root, panel, item, leaf, so the part number in a failure
    // message runs from 0 for root to 3 for leaf.
    std::vector<Reading> Readings() const {
        std::vector<Reading> readings;
        for (const SceneObject* object : {root, panel, item, leaf}) {
            const Transform& place = object->GetTransform();
            // Null for leaf, which has no rectangle, and for item after the change that destroys
            // it. Their size is then given as (0, 0) in both trees, so the comparison still holds.
            const LayoutRect* rect = object->Layout();
            readings.push_back({place.Position(), place.Rotation(), place.LocalToWorld(),
                                rect ? rect->Size() : Vec2(0, 0)});
        }
        return readings;
    }
};

Quat TurnAboutZ(float radians) {
    return glm::angleAxis(radians, Vec3(0, 0, 1));
}

// One named edit that works on whichever tree it is handed, which lets the same edit run on the
// tree read before and on the fresh one.
struct Change {
    const char* what;
    std::function<void(Tree&)> apply;
};

// Each entry is applied to newly made trees, so the entries don't build on one another and their
// order doesn't matter. A new way to alter a placement is covered by adding an entry here.
const Change kChanges[] = {
    {"root resized",
     [](Tree& t) {
         t.root->Layout()->SetSizeDelta({1000, 900});
     }},
    {"panel turned",
     [](Tree& t) {
         t.panel->GetTransform().SetLocalRotation(glm::angleAxis(-1.1f, Vec3(0, 0, 1)));
     }},
    {"panel scaled",
     [](Tree& t) {
         t.panel->GetTransform().SetLocalScale({2, 2, 1});
     }},
    {"panel moved",
     [](Tree& t) {
         t.panel->Layout()->SetAnchoredPosition({15, -60});
     }},
    {"panel stretched less",
     [](Tree& t) {
         t.panel->Layout()->SetAnchorMax({0.5f, 1});
     }},
    {"panel moved onto the shelf, stretched over it instead",
     [](Tree& t) { t.panel->SetParent(t.shelf, false); }},
    {"item anchored elsewhere",
     [](Tree& t) {
         // Only the lower anchor changes: it goes from (1, 0) to (0, 1) while the upper one stays
         // at (1, 0), so the two no longer coincide.
         t.item->Layout()->SetAnchorMin({0, 1});
     }},
    {"item pivot",
     [](Tree& t) {
         t.item->Layout()->SetPivot({0, 1});
     }},
    {"item placed in the world",
     [](Tree& t) {
         t.item->GetTransform().SetPosition({50, 60, 0});
     }},
    {"item placed and turned in the world",
     [](Tree& t) {
         t.item->GetTransform().SetPositionAndRotation({50, 60, 0}, TurnAboutZ(0.7f));
     }},
    {"leaf moved",
     [](Tree& t) {
         t.leaf->GetTransform().SetLocalPosition({-3, 4, 0});
     }},
    {"leaf kept upright", [](Tree& t) { t.leaf->GetTransform().SetStaysUpright(true); }},
    {"leaf moved under the panel", [](Tree& t) { t.leaf->SetParent(t.panel, false); }},
    {"leaf moved to the root keeping its place", [](Tree& t) { t.leaf->SetParent(nullptr); }},
    {"item lost its rectangle", [](Tree& t) { DestroyImmediate(t.item->Layout()); }},
};

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, APlacementReadBeforeAChangeReadsAsIfNeverReadBefore) {
    for (const Change& change : kChanges) {
        Tree read;
        read.Read();
        change.apply(read);
        const std::vector<Tree::Reading> seen = read.Readings();
        Tree fresh;
        change.apply(fresh);
        const std::vector<Tree::Reading> expected = fresh.Readings();
        for (std::size_t part = 0; part < seen.size(); ++part) {
            // Exact equality, with no tolerance: both trees are built and changed by the same
            // steps, so the same arithmetic must give the same floats.
            EXPECT_EQ(seen[part].position, expected[part].position) << change.what << ", " << part;
            EXPECT_EQ(seen[part].rotation, expected[part].rotation) << change.what << ", " << part;
            EXPECT_EQ(seen[part].matrix, expected[part].matrix) << change.what << ", " << part;
            EXPECT_EQ(seen[part].size, expected[part].size) << change.what << ", " << part;
        }
        // Tree deletes nothing when it goes out of scope, so the engine is reset before the next
        // entry makes its two trees.
        ResetEngine();
    }
}

TEST_F(TransformTest, TheWorldVersionMovesWithEveryChangeOfThePlacementOnly) {
    Tree tree;
    const Transform& leaf = tree.leaf->GetTransform();
    // Read once first, so that the version taken below belongs to a placement already worked out.
    leaf.Position();
    const std::uint64_t version = leaf.WorldVersion();
    const std::uint64_t all = Transform::WorldVersionOfAll();
    // The size and scale repeat what Tree's constructor set, and a name has no part in a
    // placement, so none of these three calls may move a version.
    tree.root->Layout()->SetSizeDelta({720, 1280});
    tree.panel->GetTransform().SetLocalScale({1.5f, 0.5f, 1});
    tree.leaf->SetName("renamed");
    EXPECT_EQ(leaf.WorldVersion(), version) << "values set again as they were";
    EXPECT_EQ(Transform::WorldVersionOfAll(), all);

    // Only the width differs, 720 to 700, and only on root, three levels above leaf. The leaf's
    // version must still move, though nothing was called on leaf itself.
    tree.root->Layout()->SetSizeDelta({700, 1280});
    EXPECT_NE(leaf.WorldVersion(), version) << "a parent's parent resized";
    EXPECT_NE(Transform::WorldVersionOfAll(), all);
}

// Compares axis by axis with a tolerance, as the expected values are worked out by another route
// than the engine's and may differ by rounding.
void ExpectNear(Vec3 seen, Vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << what << ", axis " << i;
}

TEST_F(TransformTest, AnUprightObjectMovesAndScalesWithItsParentButKeepsItsOwnTurn) {
    SceneObject* wheel = SceneObject::Create("wheel");
    SceneObject* label = SceneObject::Create("label", wheel);
    Transform& parent = wheel->GetTransform();
    Transform& place = label->GetTransform();
    parent.SetLocalPosition({100, 50, 0});
    parent.SetLocalScale({2, 2, 2});
    place.SetLocalPosition({10, 0, 0});
    place.SetLocalRotation(TurnAboutZ(0.1f));
    place.SetStaysUpright(true);

    for (const float parentTurn : {0.8f, -2.0f, 0.0f}) {
        parent.SetLocalRotation(TurnAboutZ(parentTurn));
        EXPECT_NEAR(glm::roll(place.Rotation()), 0.1f, 1e-5f) << "parent at " << parentTurn;
        // The label's local x of 10 times the parent's scale of 2 gives 20, which is then turned
        // with the parent. At 0.8 radians the offset is about (13.9, 14.3), so the label sits near
        // (113.9, 64.3) while its own turn stays 0.1.
        const Vec3 offset = TurnAboutZ(parentTurn) * Vec3(20, 0, 0);
        ExpectNear(place.Position(), Vec3(100, 50, 0) + offset, "position");
        // As drawn: its own turn, the parent's scale.
        ExpectNear(Vec3(place.LocalToWorld() * glm::vec4(1, 0, 0, 0)),
                   2.0f * (TurnAboutZ(0.1f) * Vec3(1, 0, 0)), "drawn x axis");
    }

    // While upright, the world turn of -0.4 is stored unchanged as the local one. Once the flag is
    // cleared the parent's turn counts again, so the world turn becomes 0.8 - 0.4 = 0.4.
    parent.SetLocalRotation(TurnAboutZ(0.8f));
    place.SetRotation(TurnAboutZ(-0.4f));
    EXPECT_NEAR(glm::roll(place.LocalRotation()), -0.4f, 1e-5f) << "a world turn is its own";
    place.SetStaysUpright(false);
    EXPECT_NEAR(glm::roll(place.Rotation()), 0.4f, 1e-5f) << "turning with the parent again";
}

TEST_F(TransformTest, PlacingAndTurningAtOnceEqualsDoingOneAfterTheOther) {
    for (const bool upright : {false, true}) {
        // The member pointer picks the object to place: item has a rectangle and leaf has none.
        // With both upright settings that makes four rounds.
        for (SceneObject* Tree::*part : {&Tree::item, &Tree::leaf}) {
            Tree oneByOne;
            (oneByOne.*part)->GetTransform().SetStaysUpright(upright);
            oneByOne.Read();
            Transform& first = (oneByOne.*part)->GetTransform();
            first.SetPosition({50, 60, 3});
            first.SetRotation(TurnAboutZ(0.7f));
            // Everything needed from the first tree is copied out before the reset below. The size
            // is left empty and is not compared.
            const Tree::Reading expected{
                first.Position(), first.Rotation(), first.LocalToWorld(), {}};
            // Placing an object with a rectangle also shows in its anchored position. For leaf the
            // value is a filler that the check further down skips.
            const Vec2 anchored =
                first.Owner().Layout() ? first.Owner().Layout()->AnchoredPosition() : Vec2(0, 0);
            ResetEngine();

            Tree atOnce;
            (atOnce.*part)->GetTransform().SetStaysUpright(upright);
            atOnce.Read();
            Transform& second = (atOnce.*part)->GetTransform();
            second.SetPositionAndRotation({50, 60, 3}, TurnAboutZ(0.7f));
            EXPECT_EQ(second.Position(), expected.position) << upright;
            EXPECT_EQ(second.Rotation(), expected.rotation) << upright;
            EXPECT_EQ(second.LocalToWorld(), expected.matrix) << upright;
            if (second.Owner().Layout()) {
                EXPECT_EQ(second.Owner().Layout()->AnchoredPosition(), anchored);
            }
            ResetEngine();
        }
    }
}

}  // namespace
