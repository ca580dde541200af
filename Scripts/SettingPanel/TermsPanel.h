#pragma once

#include "Scripts/Commom/DragScroll.h"
#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The game's version and the licence notices of everything it ships with (the text asset
// "Data/notices"), read by dragging.
class TermsPanel : public Valtrane::UI::UIBase {
    friend struct TermsPanelFields;

public:
    static inline const std::string NoticesPath = "Data/notices";

    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

private:
    engine::Ref<engine::Text> _versionText;
    engine::Ref<DragScroll> _notices;

    engine::Ref<engine::Button> _close;
};
