/*
 * Registers LayoutRect with its rectangle values as fields, each built by RectField from a getter
 * and setter pair. This has to run before the first copy or template that holds a LayoutRect, as
 * copies leave out a type the registry does not know.
 */
#include "engine/core/CoreComponents.h"

#include "engine/core/ComponentType.h"
#include "engine/core/LayoutRect.h"

namespace engine {
namespace {

using Getter = Vec2 (LayoutRect::*)() const;
using Setter = void (LayoutRect::*)(Vec2);

// A rectangle value behind its accessors, so that setting it goes through the rectangle.
FieldInfo RectField(std::string name, Getter get, Setter set) {
    return {std::move(name),
            [get, set](Component& to, const Component& from, const CloneMap&) {
                (static_cast<LayoutRect&>(to).*set)((static_cast<const LayoutRect&>(from).*get)());
            },
            [set](Component& to, const nlohmann::json& value, TemplateContext& context) {
                // Read into a local first, so a malformed value fails the template without
                // touching the rectangle.
                Vec2 read;
                if (!ReadValue(read, value))
                    return context.Fail("expected [x, y]: " + value.dump());
                (static_cast<LayoutRect&>(to).*set)(read);
            }};
}

}  // namespace

void RegisterCoreComponents() {
    // The lambda captures nothing and converts to the same function pointer on every call, which
    // is the key RegisterOnce remembers.
    ComponentRegistry::RegisterOnce([] {
        ComponentRegistry::Register<LayoutRect>("LayoutRect")
            .Custom(RectField("anchorMin", &LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin))
            .Custom(RectField("anchorMax", &LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax))
            .Custom(RectField("pivot", &LayoutRect::Pivot, &LayoutRect::SetPivot))
            .Custom(RectField("anchoredPosition", &LayoutRect::AnchoredPosition,
                              &LayoutRect::SetAnchoredPosition))
            .Custom(RectField("sizeDelta", &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta));
    });
}

}  // namespace engine
