#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class ComponentType;
}

namespace Valtrane::UI {

// A panel: the component at the root of a panel template. The panel stack calls EnterState
// when it is opened, PauseState when another panel opens above it, ResumeState when it is the
// top again, and LeaveState when it is closed.
class UIBase : public engine::Component {
    friend struct UIBaseFields;

public:
    virtual void EnterState() = 0;
    virtual void LeaveState() = 0;
    virtual void PauseState() = 0;
    virtual void ResumeState() = 0;
    // The back key while this panel is in front: true when the panel answered it itself;
    // false lets the panel stack close it.
    virtual bool OnBack() { return false; }

private:
    std::string UIName;  // a template may set it; nothing reads it
};

// Adds the fields every panel has to the type registered for a panel.
struct UIBaseFields {
    static engine::ComponentType& Add(engine::ComponentType& type);
};

}  // namespace Valtrane::UI
