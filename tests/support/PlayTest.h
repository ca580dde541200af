#pragma once

#include <string>
#include <vector>

#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "tests/support/GameTest.h"

namespace testing_support {

// The whole game from its loading screen, with helpers to reach its panels.
class PlayTest : public GameTest {
protected:
    void SetUp() override;
    // Runs the loading screen until the entry scene has started; the frames that took.
    int Launch();
    // Launches in nature mode and presses the start button: the play panel, settled.
    GameingPanel* Play();
    // The open panels' names, bottom first.
    std::vector<std::string> Stack() const;
    template <class Panel>
    Panel* Find() const {
        for (auto* panel : Valtrane::UI::UIManager::GetInstance()->OpenPanels())
            if (auto* typed = dynamic_cast<Panel*>(panel)) return typed;
        return nullptr;
    }
};

}  // namespace testing_support
