/*
 * Ties type and field names to the private members of the UI components. RegisterUiComponents
 * hands Register to the registry's RegisterOnce, and Register adds the types one after another,
 * using two helpers for the fields that graphics and selectables share.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace engine {

// Reaches the fields behind the components' accessors; the components name it a friend.
struct UiFields {
    // Returns the type it was given, so that a derived type's own fields can be chained after the
    // shared ones. Friendship is not inherited, so Graphic has to name UiFields a friend itself.
    static ComponentType& GraphicFields(ComponentType& type) {
        // stateTint_ is not listed, so the pressed look is not one of the template fields.
        return type.Field("color", &Graphic::color_)
            .Field("raycastTarget", &Graphic::raycastTarget_);
    }
    static ComponentType& SelectableFields(ComponentType& type) {
        return type.Field("interactable", &Selectable::interactable_)
            .Field("targetGraphic", &Selectable::targetGraphic_);
    }
    static void Register() {
        ComponentRegistry::Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder_);
        // Fields are member pointers, so a value stored through them bypasses the setters and
        // their checks.
        GraphicFields(ComponentRegistry::Register<UiImage>("Image"))
            .Field("sprite", &UiImage::sprite_)
            .Field("imageType", &UiImage::type_)
            .Field("fillAmount", &UiImage::fillAmount_)
            .Field("preserveAspect", &UiImage::preserveAspect_)
            .Field("cropToFill", &UiImage::cropToFill_);
        GraphicFields(ComponentRegistry::Register<Text>("Text"))
            .Field("text", &Text::text_)
            .Field("fontSize", &Text::fontSize_)
            .Field("fontStyle", &Text::fontStyle_)
            .Field("alignment", &Text::alignment_)
            .Field("lineSpacing", &Text::lineSpacing_)
            .Field("bestFit", &Text::bestFit_)
            .Field("minSize", &Text::minSize_)
            .Field("maxSize", &Text::maxSize_);
        ComponentRegistry::Register<Outline>("Outline")
            .Field("effectColor", &Outline::effectColor_)
            .Field("effectDistance", &Outline::effectDistance_);
        SelectableFields(ComponentRegistry::Register<Button>("Button"));
        // Storing isOn this way raises no onValueChanged and does not change the sprite by itself;
        // that takes a ShowState call, such as the one in OnCreated.
        SelectableFields(ComponentRegistry::Register<Toggle>("Toggle"))
            .Field("isOn", &Toggle::isOn_)
            .Field("targetImage", &Toggle::targetImage_)
            .Field("onSprite", &Toggle::onSprite_)
            .Field("offSprite", &Toggle::offSprite_);
        ComponentRegistry::Register<PointerArea>("PointerArea");
    }
};

void RegisterUiComponents() {
    ComponentRegistry::RegisterOnce(&UiFields::Register);
}

}  // namespace engine
