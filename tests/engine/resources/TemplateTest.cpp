/*
 * Reads templates from JSON files and checks the object trees they give, the copies made from them
 * and the error lines for broken ones. Test components registered by name supply fields of several
 * shapes: numbers, references to objects and components, lists and sprites. A template's root
 * stays detached from the scene; Instantiate copies it and repoints references to the copy's own
 * objects, while sprites are shared. Tests with sprite fields go through ResourceStore::Shared(),
 * so its roots must be set to the temporary folder before the load.
 */
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/ResourceStore.h"
#include "tests/engine/resources/ResourceTest.h"

namespace {

using engine::ComponentRegistry;
using engine::LayoutRect;
using engine::LogCapture;
using engine::LogLevel;
using engine::Ref;
using engine::ResourceStore;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::ExpectOneErrorNaming;
using testing_support::TestPicture;

// Sits on both Icon and Icon/Glow in the sample template, with strengths 0.5 and 2, so its
// strength tells which one a reference reached.
class Glow : public engine::Component {
public:
    float strength = 0;
};

// Its Refs must point into the tree that holds the component and are repointed when it is copied;
// its sprites are shared pointers to assets outside the tree, and copies hold the same ones.
class Chip : public engine::Component {
public:
    int chipValue = 0;
    Ref<SceneObject> icon;
    Ref<Glow> glow;
    std::vector<Ref<SceneObject>> parts;
    std::shared_ptr<engine::Sprite> face;
    std::shared_ptr<engine::Sprite> back;
};

// A field whose reader trusts the shape of its value, as a careless one might.
class Careless : public engine::Component {};

// The name in the file need not match the member: "_icon" fills icon. SetUp calls this for each
// test, so the registry has to accept the same names again.
void RegisterTestComponents() {
    ComponentRegistry::Register<Glow>("Glow").Field("strength", &Glow::strength);
    ComponentRegistry::Register<Chip>("Chip")
        .Field("chipValue", &Chip::chipValue)
        .Field("_icon", &Chip::icon)
        .Field("glow", &Chip::glow)
        .Field("parts", &Chip::parts)
        .Field("face", &Chip::face)
        .Field("back", &Chip::back);
    ComponentRegistry::Register<Careless>("Careless")
        .Custom({"count", [](auto&, const auto&, const auto&) {},
                 [](engine::Component&, const nlohmann::json& value, engine::TemplateContext&) {
                     // The number is thrown away; what counts is that get<int>() throws for a
                     // value such as "many", which the reader has to turn into an error line for
                     // the file.
                     static_cast<void>(value.get<int>());
                 }});
}

// References are paths of child names: "" gives the root, which holds the component here, and
// "Icon/Glow" its grandchild. They name children that come later in the text, so a reader going
// from top to bottom cannot resolve them on the spot. Rotation is written x, y, z, w.
constexpr const char* kChipItem = R"({ "template": {
    "name": "ChipItem", "tag": "Chip", "position": [1, 2, 3], "scale": [2, 2, 1],
    "components": [
        { "type": "Chip", "chipValue": 8, "_icon": "Icon", "glow": "Icon/Glow",
          "parts": ["", "Icon", "Icon/Glow"] } ],
    "children": [
        { "name": "Icon", "active": false,
          "components": [ { "type": "Glow", "strength": 0.5, "enabled": false } ],
          "children": [
              { "name": "Glow", "rotation": [0, 0, 1, 0],
                "components": [ { "type": "Glow", "strength": 2 } ] } ] },
        { "name": "Label", "tag": "Text" } ] } })";

class TemplateTest : public testing_support::ResourceTest {
protected:
    void SetUp() override { RegisterTestComponents(); }

    ResourceStore store{{root.Path().string()}};
};

// The chip and its references all point inside the tree of root.
void ExpectChipTree(SceneObject& root) {
    // A failed ASSERT leaves only this function, so the calling test goes on with its own checks.
    Chip* chip = root.GetComponent<Chip>();
    ASSERT_TRUE(chip);
    // Both are looked up from root anew, so comparing addresses catches a reference that still
    // points into another tree of the same shape.
    SceneObject* icon = root.FindChild("Icon");
    SceneObject* glowObject = root.FindChild("Icon/Glow");
    ASSERT_TRUE(icon && glowObject);
    EXPECT_EQ(chip->chipValue, 8);
    EXPECT_EQ(chip->icon.Get(), icon);
    EXPECT_EQ(chip->glow.Get(), glowObject->GetComponent<Glow>());
    EXPECT_EQ(chip->glow->strength, 2.0f) << "the Glow of Icon/Glow, not of Icon";
    ASSERT_EQ(chip->parts.size(), 3u);
    EXPECT_EQ(chip->parts[0].Get(), &root);
    EXPECT_EQ(chip->parts[1].Get(), icon);
    EXPECT_EQ(chip->parts[2].Get(), glowObject);
    // The template gives no face, so the field keeps its empty default.
    EXPECT_FALSE(chip->face);
}

TEST_F(TemplateTest, NestedTreeIsReadWithItsPlacementFlagsAndReferences) {
    Write("Prefabs/ChipItem.json", kChipItem);
    std::shared_ptr<const engine::Template> tmpl = store.LoadTemplate("Prefabs/ChipItem");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->Name(), "ChipItem");
    // The cast only lets ExpectChipTree take the tree; nothing here changes the cached template.
    auto& root = const_cast<SceneObject&>(*tmpl->Root());
    EXPECT_TRUE(root.IsDetached());
    EXPECT_EQ(root.Tag(), "Chip");
    EXPECT_EQ(root.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(root.GetTransform().LocalScale(), Vec3(2, 2, 1));
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.Child(0)->Name(), "Icon");
    EXPECT_EQ(root.Child(1)->Name(), "Label");
    EXPECT_EQ(root.Child(1)->Tag(), "Text");
    EXPECT_FALSE(root.Child(0)->ActiveSelf());
    EXPECT_FALSE(root.Child(0)->GetComponent<Glow>()->Enabled());
    // The file lists the rotation as [0, 0, 1, 0] with w last, while Quat takes w first.
    const engine::Quat halfTurnAboutZ(0, 0, 0, 1);  // w, x, y, z
    EXPECT_EQ(root.FindChild("Icon/Glow")->GetTransform().LocalRotation(), halfTurnAboutZ);
    ExpectChipTree(root);
}

TEST_F(TemplateTest, CopiesRepointReferencesIntoEachCopy) {
    Write("Prefabs/ChipItem.json", kChipItem);
    std::shared_ptr<const engine::Template> tmpl = store.LoadTemplate("Prefabs/ChipItem");
    ASSERT_TRUE(tmpl);

    SceneObject* first = engine::Instantiate(*tmpl->Root());
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* second = engine::Instantiate(*tmpl->Root(), parent);
    // Copying a copy must repoint from the first copy's objects, not from the template's.
    SceneObject* copyOfCopy = engine::Instantiate(*first);
    for (SceneObject* copy : {first, second, copyOfCopy}) {
        SCOPED_TRACE(copy == first ? "first" : copy == second ? "second" : "copy of a copy");
        EXPECT_FALSE(copy->IsDetached());
        EXPECT_EQ(copy->Name(), "ChipItem");
        EXPECT_FALSE(copy->FindChild("Icon")->ActiveSelf());
        ExpectChipTree(*copy);
    }
    EXPECT_EQ(second->Parent(), parent);
    EXPECT_NE(first->GetComponent<Chip>()->icon.Get(), second->GetComponent<Chip>()->icon.Get());
    // Copying must leave the template's own references alone, or later copies could point into an
    // earlier one.
    ExpectChipTree(const_cast<SceneObject&>(*tmpl->Root()));
}

TEST_F(TemplateTest, LayoutRectanglesComeFromTheTemplateAndSurviveCopies) {
    Write("Prefabs/Panel.json", R"({ "template": {
        "components": [ { "type": "LayoutRect", "sizeDelta": [400, 200] } ],
        "children": [ { "name": "Bar", "components": [ { "type": "LayoutRect",
            "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "anchoredPosition": [0, -10], "sizeDelta": [-20, 30] } ] } ] } })");
    std::shared_ptr<const engine::Template> tmpl = store.LoadTemplate("Prefabs/Panel");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->Root()->Name(), "Panel") << "the file name when the template names none";

    SceneObject* copy = engine::Instantiate(*tmpl->Root());
    const LayoutRect* bar = copy->FindChild("Bar")->Layout();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(bar->AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(bar->Pivot(), Vec2(0.5f, 1));
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(0, -10));
    EXPECT_EQ(bar->SizeDelta(), Vec2(-20, 30));
    // Worked from the 400 by 200 parent: the anchors span its full width and none of its height,
    // so the size is 400 - 20 by 0 + 30.
    EXPECT_EQ(bar->Size(), Vec2(380, 30)) << "stretched across the copied parent";
    // Measured from the parent's middle, the anchor line at the top is at y = 100, and
    // anchoredPosition lowers it by 10; the pivot halfway along the bar gives x = 0.
    EXPECT_EQ(Vec2(copy->FindChild("Bar")->GetTransform().LocalPosition()), Vec2(0, 90));
}

// A path without # names a picture, and one with # a sprite of the atlas before it.
TEST_F(TemplateTest, SpriteFieldsNameAPictureOrAnAtlasSprite) {
    Write("Sprites/bg.png", TestPicture(2, 2));
    Write("Texture/SpriteAltas/ui.png", TestPicture(4, 4));
    Write("Texture/SpriteAltas/ui.json",
          R"({ "atlas": { "image": "ui.png", "sprites": {
                 "button_green": { "x": 0, "y": 0, "w": 4, "h": 2 } } } })");
    Write("Prefabs/Card.json", R"({ "template": { "components": [ { "type": "Chip",
        "face": "Sprites/bg", "back": "Texture/SpriteAltas/ui#button_green" } ] } })");
    ResourceStore::Shared().SetRoots({root.Path().string()});

    std::shared_ptr<const engine::Template> tmpl =
        ResourceStore::Shared().LoadTemplate("Prefabs/Card");
    ASSERT_TRUE(tmpl);
    const Chip* chip = tmpl->Root()->GetComponent<Chip>();
    // The same pointer, not an equal sprite: the field and a direct load share the store's cached
    // object.
    EXPECT_EQ(chip->face, ResourceStore::Shared().Load<engine::Sprite>("Sprites/bg"));
    ASSERT_TRUE(chip->back);
    EXPECT_EQ(chip->back->Name(), "button_green");
    EXPECT_EQ(chip->back->Rect().h, 2);

    SceneObject* copy = engine::Instantiate(*tmpl->Root());
    EXPECT_EQ(copy->GetComponent<Chip>()->back, chip->back) << "copies share the sprite";

    std::weak_ptr<engine::Sprite> face = chip->face;
    copy = nullptr;
    // The order matters. The copy in the scene and the template each hold the sprite, so the scene
    // has to be emptied and tmpl let go before the release; one call then drops both the template
    // and the sprite it held.
    engine::ResetEngine();
    tmpl.reset();
    ResourceStore::Shared().ReleaseUnused();
    EXPECT_TRUE(face.expired()) << "released with the template that held it";
}

TEST_F(TemplateTest, MissingSpritesAreOneErrorLineEachAndLeaveTheirFieldsEmpty) {
    // A broken atlas counts as missing for every sprite of it, and is read only once.
    Write("Texture/SpriteAltas/ui.json", R"({ "atlas": { "image": )");
    Write("Prefabs/Card.json", R"({ "template": { "components": [ { "type": "Chip",
        "chipValue": 4, "face": "Sprites/none", "back": "Texture/SpriteAltas/ui#a" } ],
        "children": [ { "name": "Icon", "components": [
            { "type": "Chip", "back": "Texture/SpriteAltas/ui#b" } ] } ] } })");
    ResourceStore::Shared().SetRoots({root.Path().string()});
    LogCapture capture;

    std::shared_ptr<const engine::Template> tmpl =
        ResourceStore::Shared().LoadTemplate("Prefabs/Card");
    ASSERT_TRUE(tmpl) << "the template loads without its sprites";
    const Chip* chip = tmpl->Root()->GetComponent<Chip>();
    EXPECT_EQ(chip->chipValue, 4);
    EXPECT_EQ(chip->face, nullptr);
    EXPECT_EQ(chip->back, nullptr);
    const auto errors = capture.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u) << "the atlas once, then each missing sprite";
    // The line about the atlas comes before the template's own three: one for face and one for
    // each of the two back fields.
    EXPECT_NE(errors[0].find("ui.json: is not valid JSON"), std::string::npos) << errors[0];
    for (const char* missing : {"root, component Chip, field face: missing sprite Sprites/none",
                                "root, component Chip, field back: missing sprite "
                                "Texture/SpriteAltas/ui#a",
                                "object \"Icon\", component Chip, field back: missing sprite "
                                "Texture/SpriteAltas/ui#b"}) {
        // Each line must occur exactly once, in any order. The search starts after the atlas
        // error.
        EXPECT_EQ(std::count_if(errors.begin() + 1, errors.end(),
                                [missing](const std::string& line) {
                                    return line.find("Prefabs/Card.json: ") != std::string::npos &&
                                           line.find(missing) != std::string::npos;
                                }),
                  1)
            << missing;
    }

    capture.Clear();
    // Sprite c was not asked for before, so silence here shows that the failure is remembered for
    // the atlas and not just for each sprite path.
    EXPECT_EQ(ResourceStore::Shared().Load<engine::Sprite>("Texture/SpriteAltas/ui#c"), nullptr);
    EXPECT_EQ(ResourceStore::Shared().Load<engine::SpriteAtlas>("Texture/SpriteAltas/ui"), nullptr);
    EXPECT_TRUE(capture.Lines().empty()) << "the broken atlas is not read again";
}

// label becomes the end of the test's name, so it has to be unique and made of letters, digits and
// underscores. problem is only part of the expected line.
struct BrokenTemplate {
    const char* label;
    const char* json;
    const char* problem;
    // GoogleTest finds this through the argument's type and then prints the label instead of the
    // raw bytes.
    friend void PrintTo(const BrokenTemplate& broken, std::ostream* out) { *out << broken.label; }
};

class BrokenTemplateTest : public TemplateTest,
                           public testing::WithParamInterface<BrokenTemplate> {};

// A broken template gives nothing even to the untyped load: it does not fall back to text, and it
// reports the problem again.
TEST_P(BrokenTemplateTest, LoadsAsNothingWithOneErrorNamingTheFile) {
    Write("Prefabs/Broken.json", GetParam().json);
    ResourceStore::Shared().SetRoots({root.Path().string()});
    LogCapture capture;
    EXPECT_EQ(store.LoadTemplate("Prefabs/Broken"), nullptr);
    ExpectOneErrorNaming(capture, "Prefabs/Broken.json", GetParam().problem);

    capture.Clear();
    EXPECT_FALSE(store.LoadAny("Prefabs/Broken"));
    ExpectOneErrorNaming(capture, "Prefabs/Broken.json", GetParam().problem);
}

// Where the expected text gives a place, it is the path of child names, as in object "A/B", or
// root for the top object. SeveralProblems holds more than one fault but still expects a single
// error line, with the first fault in it. FieldReaderThatThrows expects the text of the JSON
// library's own exception in that line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplateTest,
    testing::Values(
        BrokenTemplate{"MalformedJson", R"({ "template": { "name": )", "is not valid JSON"},
        BrokenTemplate{"TemplateNotAnObject", R"({ "template": 3 })", "must be an object"},
        BrokenTemplate{"ExtraTopLevelMember", R"({ "template": {}, "version": 2 })",
                       "holds more than the \"template\" member"},
        BrokenTemplate{"UnknownComponentType",
                       R"({ "template": { "components": [ { "type": "Nope" } ] } })",
                       "root: unknown component type Nope"},
        BrokenTemplate{"ComponentWithoutType",
                       R"({ "template": { "components": [ { "strength": 1 } ] } })",
                       "a component needs a \"type\""},
        BrokenTemplate{"UnknownField", R"({ "template": { "components": [
                           { "type": "Glow", "brightness": 1 } ] } })",
                       "component Glow: unknown field brightness"},
        BrokenTemplate{"MissingFieldTarget", R"({ "template": { "components": [
                           { "type": "Chip", "_icon": "Missing" } ] } })",
                       "field _icon: missing field target Missing"},
        BrokenTemplate{"TargetWithoutTheComponent", R"({ "template": {
                           "components": [ { "type": "Chip", "glow": "Icon" } ],
                           "children": [ { "name": "Icon" } ] } })",
                       "field glow: missing field target Icon"},
        BrokenTemplate{"MissingTargetInAList", R"({ "template": { "components": [
                           { "type": "Chip", "parts": ["", "Gone"] } ] } })",
                       "field parts: missing field target Gone"},
        BrokenTemplate{"FieldOfTheWrongShape", R"({ "template": { "components": [
                           { "type": "Glow", "strength": "strong" } ] } })",
                       "field strength: unexpected value \"strong\""},
        BrokenTemplate{"RectFieldOfTheWrongShape", R"({ "template": { "components": [
                           { "type": "LayoutRect", "sizeDelta": [1] } ] } })",
                       "field sizeDelta: expected [x, y]"},
        BrokenTemplate{"PositionOfTheWrongShape", R"({ "template": { "position": [1, 2] } })",
                       "position has the wrong shape"},
        BrokenTemplate{"MisspeltMember", R"({ "template": { "postion": [1, 2, 3] } })",
                       "unknown member postion"},
        BrokenTemplate{"ChildWithoutName", R"({ "template": { "children": [ {} ] } })",
                       "a child needs a name"},
        BrokenTemplate{"ChildrenNotAList", R"({ "template": { "children": {} } })",
                       "children must be a list"},
        BrokenTemplate{"ProblemDeepInATree", R"({ "template": { "children": [ { "name": "A",
                           "children": [ { "name": "B", "components": [
                               { "type": "Glow", "enabled": 1 } ] } ] } ] } })",
                       "object \"A/B\", component Glow: enabled has the wrong shape"},
        BrokenTemplate{"SeveralProblems", R"({ "template": { "components": [
                           { "type": "Nope" }, { "type": "Chip", "_icon": "Gone" } ],
                           "children": [ { "name": "A", "postion": 1 } ] } })",
                       "unknown component type Nope"},
        BrokenTemplate{"FieldReaderThatThrows", R"({ "template": { "components": [
                           { "type": "Careless", "count": "many" } ] } })",
                       "type must be number"}),
    [](const testing::TestParamInfo<BrokenTemplate>& info) { return info.param.label; });

}  // namespace
