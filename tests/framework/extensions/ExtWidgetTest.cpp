/*
 * Applies ExtWidget helpers to engine widgets and reads the result back through the widgets' own
 * getters. The setters hand back the widget they were given, so the tests nest calls, and the
 * inner call takes effect before the outer one. Some enumerations are compared as integers, which
 * pins their numeric values as well as their names. Button and toggle behaviour is checked by
 * sending clicks and looking at what the listeners recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Valtrane/Framework/Extensions/ExtWidget.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngEncoder.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::ImageType;

class ExtWidgetTest : public testing_support::EngineTest {
protected:
    // Every call creates a new scene object, so two widgets in one test share no components. The
    // layout rectangle is added before the widget because the native size test reads its result
    // from it.
    template <class Widget>
    Widget& Make() {
        engine::SceneObject* go = engine::SceneObject::Create("widget");
        go->AddComponent<engine::LayoutRect>();
        return *go->AddComponent<Widget>();
    }
    // Calls the handler directly with a default event, so neither hit testing nor event routing
    // takes part. Selectable is the common base through which both buttons and toggles are
    // clicked.
    static void Click(engine::Selectable& widget) { widget.OnPointerClick(engine::PointerEvent{}); }
};

TEST_F(ExtWidgetTest, FillAmountMakesAnyImageFilledFirst) {
    // Filled is among the starting types too, so the helper must work whether or not the type has
    // to change. The value 0.25 is exact in binary, which makes the plain float comparison sound.
    for (ImageType type : {ImageType::Simple, ImageType::Sliced, ImageType::Filled}) {
        engine::UiImage& image = Make<engine::UiImage>();
        image.SetType(type);
        EXPECT_EQ(&ExtWidget::FillAmount(image, 0.25f), &image);
        EXPECT_EQ(image.Type(), ImageType::Filled);
        EXPECT_EQ(image.FillAmount(), 0.25f);
    }
    engine::UiImage& image = Make<engine::UiImage>();
    EXPECT_EQ(ExtWidget::TypeSliced(image).Type(), ImageType::Sliced);
    // Compares the number and not the enumerator, so reordering ImageType fails here even where
    // the names still match.
    EXPECT_EQ(static_cast<int>(ExtWidget::TypeFilled(image).Type()), 3);
}

TEST_F(ExtWidgetTest, AlphaSettersMakeTheColourWhite) {
    engine::UiImage& image = Make<engine::UiImage>();
    // Red is set first to give the alpha helper something to overwrite: {1, 0, 0, 1} followed by
    // 0.5 ends as {1, 1, 1, 0.5}. A caller who wants to keep a tint must therefore set the colour
    // after the alpha, not before.
    ExtWidget::ImageAlpha(ExtWidget::Color(image, {1, 0, 0, 1}), 0.5f);
    EXPECT_EQ(image.GetColor(), (Color{1, 1, 1, 0.5f})) << "not a half-transparent red";
    EXPECT_EQ(ExtWidget::ColorA0(image).GetColor(), (Color{1, 1, 1, 0}));
    engine::Text& text = Make<engine::Text>();
    EXPECT_EQ(ExtWidget::ColorA0(ExtWidget::Color(text, {0, 0, 1, 1})).GetColor(),
              (Color{1, 1, 1, 0}));
}

TEST_F(ExtWidgetTest, NativeSizeIsTheSpritesPixels) {
    testing_support::TempFolder resources;
    engine::ResourceStore::Shared().SetRoots({resources.Path().string()});
    // The pixel data is 3 * 2 pixels of 4 bytes, hence 24. The sides differ so that a swap of
    // width and height would show. The sprite is then loaded by its path below the root, without
    // the extension.
    resources.Write("Sprites/dot.png",
                    testing_support::EncodePng(3, 2, std::vector<std::uint8_t>(24, 255)));
    engine::UiImage& image = Make<engine::UiImage>();
    ExtWidget::SetNativeSize(ExtWidget::SetSprite(
        image, engine::ResourceStore::Shared().Load<engine::Sprite>("Sprites/dot")));
    EXPECT_EQ(image.Owner().Layout()->Size(), engine::Vec2(3, 2));
}

TEST_F(ExtWidgetTest, TextContentAndComparison) {
    engine::Text& text = Make<engine::Text>();
    EXPECT_EQ(ExtWidget::ToGetText(ExtWidget::Text(text, -12)), "-12");
    ExtWidget::Text(text, 7);
    EXPECT_TRUE(ExtWidget::ToJudgeEqualText(text, 7));
    // The comparison is between texts, not numbers: 7 becomes "7", which differs from "07", and a
    // trailing space counts as a difference as well.
    ExtWidget::Text(text, "07");
    EXPECT_FALSE(ExtWidget::ToJudgeEqualText(text, 7));
    EXPECT_TRUE(ExtWidget::ToJudgeEqualText(text, "07"));
    EXPECT_FALSE(ExtWidget::ToJudgeEqualText(text, "07 "));
    // A line break follows every entry, the last one included. An empty list replaces the earlier
    // content with an empty text and does not leave it standing.
    EXPECT_EQ(ExtWidget::TextLine(text, {"a", "b"}).GetText(), "a\nb\n");
    EXPECT_EQ(ExtWidget::TextLine(text, {}).GetText(), "");
}

TEST_F(ExtWidgetTest, TextLookSetters) {
    engine::Text& text = Make<engine::Text>();
    // FontSize must run first, because BestFit without bounds takes the current font size, 40, as
    // its maximum and 1 as its minimum. The overload with bounds takes the maximum before the
    // minimum.
    ExtWidget::BestFit(ExtWidget::FontSize(text, 40));
    EXPECT_TRUE(text.BestFit());
    EXPECT_EQ(text.MinSize(), 1);
    EXPECT_EQ(text.MaxSize(), 40);
    ExtWidget::BestFit(text, 60, 12);
    EXPECT_EQ(text.MinSize(), 12);
    EXPECT_EQ(text.MaxSize(), 60);
    EXPECT_EQ(ExtWidget::LineSpacing(text, 1.5f).LineSpacing(), 1.5f);

    using Setter = engine::Text& (*)(engine::Text&);
    // Pairs a helper with the integer its enumerator must have. The function pointer type demands
    // the exact signature, so a changed parameter or return type stops the table from compiling.
    struct Case {
        Setter set;
        int code;
    };
    for (const Case& c :
         {Case{ExtWidget::Bold, 1}, Case{ExtWidget::Italic, 2}, Case{ExtWidget::BoldAndItalic, 3}})
        EXPECT_EQ(static_cast<int>(c.set(text).GetFontStyle()), c.code);
    for (const Case& c : {Case{ExtWidget::MiddleLeft, 3}, Case{ExtWidget::MiddleCenter, 4},
                          Case{ExtWidget::MiddleRight, 5}})
        EXPECT_EQ(static_cast<int>(c.set(text).Alignment()), c.code);
    // The style loop ended with BoldAndItalic, which is 3, and three alignment setters have run
    // since then.
    EXPECT_EQ(static_cast<int>(text.GetFontStyle()), 3) << "alignment leaves the style";
}

struct Counter {
    void Count() { ++count; }
    int count = 0;
};

TEST_F(ExtWidgetTest, ButtonListenersAreRemovedByTheirCallbackAndOffStopsClicks) {
    engine::Button& button = Make<engine::Button>();
    Counter first, second;
    // A fresh CallBack is built for each call, so removal has to match by target object and
    // method. Both counters use the same method, which means that the object must take part in the
    // match.
    ExtWidget::AddListener(button, CallBack<>(&first, &Counter::Count));
    ExtWidget::AddListener(button, CallBack<>(&second, &Counter::Count));
    Click(button);
    ExtWidget::RemoveListener(button, CallBack<>(&first, &Counter::Count));
    Click(button);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 2);

    // Off blocks the click but keeps the listener: the count stays at 2, and after On it reaches 3
    // without a new registration.
    ExtWidget::Off(button);
    Click(button);
    EXPECT_EQ(second.count, 2);
    ExtWidget::On(button);
    Click(button);
    EXPECT_EQ(second.count, 3);

    engine::Button& other = Make<engine::Button>();
    ExtWidget::AddListener(other, CallBack<>(&first, &Counter::Count));
    ExtWidget::RemoveListener(button, CallBack<>(&first, &Counter::Count));
    Click(other);
    EXPECT_EQ(first.count, 2) << "removing from one button leaves the other";
}

TEST_F(ExtWidgetTest, TogglesNotifyOnChangesAndTheReplacedEventOnly) {
    engine::Toggle& toggle = Make<engine::Toggle>();
    std::vector<bool> old, replaced;
    toggle.onValueChanged.AddListener([&](bool on) { old.push_back(on); });
    ExtWidget::ON(toggle);
    // The toggle is already on, so this second call must not notify. The list would otherwise hold
    // two entries.
    ExtWidget::ON(toggle);
    EXPECT_EQ(old, std::vector<bool>{true});

    engine::Signal<bool> action;
    action.AddListener([&](bool on) { replaced.push_back(on); });
    // The event is replaced before OFF changes the value, so that change already reaches the new
    // listener. The old list stays at its single entry while the new one collects false and then
    // true.
    ExtWidget::OFF(ExtWidget::Interactableff(toggle, std::move(action)));
    ExtWidget::ON(toggle);
    EXPECT_EQ(old, std::vector<bool>{true});
    EXPECT_EQ(replaced, (std::vector<bool>{false, true}));

    ExtWidget::InteractableOff(toggle);
    Click(toggle);
    EXPECT_TRUE(toggle.IsOn());
    ExtWidget::InteractableOn(toggle);
    Click(toggle);
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ExtWidgetTest, OutlineDistanceAndColour) {
    engine::Outline& outline = Make<engine::Outline>();
    ExtWidget::Distance(outline, 3, 2);
    EXPECT_EQ(outline.EffectDistance(), engine::Vec2(3, 2));
    // Without numbers the helper sets a distance of (1, 1), overwriting the (3, 2) from before.
    EXPECT_EQ(ExtWidget::Distance(outline).EffectDistance(), engine::Vec2(1, 1));
    EXPECT_EQ(ExtWidget::Color(outline, {0, 1, 0, 1}).EffectColor(), (Color{0, 1, 0, 1}));
}

}  // namespace
