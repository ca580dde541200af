/*
 * Checks that UI components described in a JSON template arrive in an instantiated copy with their
 * fields and references intact. SetUp writes the panel into a temporary folder, loads it through
 * the shared ResourceStore and instantiates it; the cases then look up children of the copy by
 * name and compare them with the JSON. The last case goes through the component registry instead,
 * to follow a reference field from its description to the object it names.
 */
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

// A settings panel as the game's templates describe one, with the shipped UI atlas.
constexpr const char* kPanel = R"({ "template": {
    "components": [ { "type": "LayoutRect", "sizeDelta": [600, 400] },
                    { "type": "Canvas", "sortingOrder": 3 } ],
    "children": [
        { "name": "Back", "components": [ { "type": "LayoutRect" },
            { "type": "Image", "sprite": "Texture/SpriteAltas/ui#panel", "imageType": 1,
              "color": [1, 1, 1, 0.5], "raycastTarget": false } ] },
        { "name": "Bar", "components": [ { "type": "LayoutRect" },
            { "type": "Image", "sprite": "Texture/SpriteAltas/ui#bar_fill", "imageType": 3,
              "fillAmount": 0.25, "preserveAspect": true } ] },
        { "name": "Title", "components": [ { "type": "LayoutRect" },
            { "type": "Text", "text": "Settings", "fontSize": 48, "fontStyle": 1,
              "alignment": 4, "bestFit": true, "minSize": 20, "maxSize": 60,
              "lineSpacing": 1.5 },
            { "type": "Outline", "effectColor": [0, 0, 0, 1], "effectDistance": [2, -2] } ] },
        { "name": "Close", "components": [ { "type": "LayoutRect" },
            { "type": "Image" }, { "type": "Button", "interactable": false,
              "targetGraphic": "Back" } ] },
        { "name": "Sound", "components": [ { "type": "LayoutRect" }, { "type": "Image" },
            { "type": "Toggle", "isOn": true, "targetImage": "Sound",
              "onSprite": "Texture/SpriteAltas/ui#switch_on",
              "offSprite": "Texture/SpriteAltas/ui#switch_off" } ] },
        { "name": "Shade", "components": [ { "type": "LayoutRect" },
            { "type": "PointerArea" } ] } ] } })";

class UiTemplateTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        // Has to come first: it registers the UI types that the JSON refers to by name.
        UiTest::SetUp();
        folder.Write("Prefabs/Settings.json", kPanel);
        // The panel is found in the temporary folder, while the atlas sprites it names come from
        // the built-in root, so both are needed.
        ResourceStore::Shared().SetRoots({folder.Path().string(), ResourceStore::BuiltInRoot()});
        tmpl = ResourceStore::Shared().LoadTemplate("Prefabs/Settings");
        // A fatal failure in SetUp keeps the case body from running, so the cases may use the copy
        // without checking it.
        ASSERT_TRUE(tmpl);
        copy = Instantiate(*tmpl->Root());
    }

    template <class T>
    T* Part(const char* child) {
        // The child must exist, since the search result is used at once. A child without such a
        // component gives null, and T may be a base class such as Graphic.
        return copy->FindChild(child)->GetComponent<T>();
    }

    testing_support::TempFolder folder;
    std::shared_ptr<const Template> tmpl;
    SceneObject* copy = nullptr;
};

TEST_F(UiTemplateTest, ImagesAndTextsKeepTheirFields) {
    EXPECT_EQ(copy->GetComponent<Canvas>()->SortingOrder(), 3);
    const UiImage* back = Part<UiImage>("Back");
    // Stops here if the sprite did not resolve, because the next line reads its name.
    ASSERT_TRUE(back && back->GetSprite());
    EXPECT_EQ(back->GetSprite()->Name(), "panel");
    // The JSON stores enums as numbers: imageType 1 reads back as Sliced and 3 as Filled.
    EXPECT_EQ(back->Type(), ImageType::Sliced);
    EXPECT_EQ(back->GetColor(), (Color{1, 1, 1, 0.5f}));
    EXPECT_FALSE(back->RaycastTarget());
    const UiImage* bar = Part<UiImage>("Bar");
    EXPECT_EQ(bar->Type(), ImageType::Filled);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    EXPECT_TRUE(bar->PreserveAspect());

    const Text* title = Part<Text>("Title");
    EXPECT_EQ(title->GetText(), "Settings");
    EXPECT_EQ(title->FontSize(), 48);
    // In the same way fontStyle 1 is Bold, and alignment 4 is MiddleCenter.
    EXPECT_EQ(title->GetFontStyle(), FontStyle::Bold);
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(title->BestFit());
    EXPECT_EQ(title->MinSize(), 20);
    EXPECT_EQ(title->MaxSize(), 60);
    EXPECT_FLOAT_EQ(title->LineSpacing(), 1.5f);
    const Outline* outline = Part<Outline>("Title");
    EXPECT_EQ(outline->EffectColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(outline->EffectDistance(), Vec2(2, -2));
    EXPECT_TRUE(Part<PointerArea>("Shade"));
}

TEST_F(UiTemplateTest, WidgetReferencesPointIntoTheCopy) {
    const Button* close = Part<Button>("Close");
    EXPECT_FALSE(close->Interactable());
    // The JSON names the target by object name. Part searches the copy, so a reference still
    // leading into the template would not compare equal. It also shows that a reference may point
    // to a sibling.
    EXPECT_EQ(close->TargetGraphic().Get(), Part<Graphic>("Back"));
    const Toggle* sound = Part<Toggle>("Sound");
    EXPECT_TRUE(sound->IsOn());
    // The copy shows its state from the start.
    ASSERT_TRUE(Part<UiImage>("Sound")->GetSprite());
    // The toggle names its own object as target image and starts with isOn true, so the "on"
    // sprite must be there without any call to SetIsOn.
    EXPECT_EQ(Part<UiImage>("Sound")->GetSprite()->Name(), "switch_on");
}

TEST_F(UiTemplateTest, ReferenceFieldsLeadToTheirObjects) {
    const ComponentType* type = ComponentRegistry::Find("Button");
    ASSERT_TRUE(type);
    const FieldInfo* field = type->FindField("targetGraphic");
    // The target function is set for reference fields and empty for plain values, so it must be
    // checked before it is called.
    ASSERT_TRUE(field && field->target);
    // Given the component, it returns the scene object the field refers to, not the graphic on
    // that object.
    EXPECT_EQ(field->target(*Part<Button>("Close")), copy->FindChild("Back"));
    EXPECT_FALSE(ComponentRegistry::Find("Text")->FindField("text")->target)
        << "only references lead anywhere";
}

}  // namespace
