#pragma once

#include <string>

#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Where the player's save lives, and a button that puts what a bug report needs (version,
// platform, the save's place and the last log lines) on the clipboard.
class ContactPanel : public Valtrane::UI::UIBase {
    friend struct ContactPanelFields;

public:
    static constexpr std::size_t ReportedLogLines = 50;

    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

    // The text COPY DETAILS puts on the clipboard.
    static std::string Details();

private:
    engine::Ref<engine::Text> _saveText;
    engine::Ref<engine::Text> _copiedText;
    engine::Ref<engine::Button> _copy;

    void Copy();

    engine::Ref<engine::Button> _close;
};
