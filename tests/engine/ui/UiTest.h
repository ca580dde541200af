#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A UI object under the parent: a rectangle of that size centred on a point of the parent's
// rectangle, measured from the parent's centre (canvas points for a child of the canvas).
inline engine::SceneObject* AddRect(engine::SceneObject& parent, std::string name,
                                    engine::Vec2 centre, engine::Vec2 size) {
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name), &parent);
    auto* layout = object->AddComponent<engine::LayoutRect>();
    layout->SetAnchoredPosition(centre);
    layout->SetSizeDelta(size);
    return object;
}

// Plays scripted input from the next frame on; the text must be a valid script.
inline void PlayScript(std::string_view text) {
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    engine::Input::PlayScript(std::move(*script));
}

// A case with the UI types registered and one root canvas in the active scene.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    engine::SceneObject* canvas = nullptr;
};

}  // namespace testing_support
