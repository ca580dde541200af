#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

// The drop guide under the held chip. It brightens and widens while it points at a resting
// chip of the held chip's value: the drop would land on its twin and merge.
class DropGuide : public engine::Component {
    friend struct DropGuideFields;

public:
    void Point(bool atTwin);
    bool AtTwin() const { return atTwin_; }

private:
    // The dotted line itself.
    engine::Ref<engine::UiImage> _image;

    bool atTwin_ = false;
};
