#pragma once

#include <string>

#include "Valtrane/Framework/UI/UIManager.h"

namespace Valtrane::UI {

// The static face of the panel stack; the manager is made on first use.
class UIMgr {
public:
    static void OpenUI(const std::string& uiname) { UIManager::GetInstance()->OpenUI(uiname); }
    static void CloseUI() { UIManager::GetInstance()->CloseUI(); }
    static void CloseUI(const std::string& uiname) { UIManager::GetInstance()->CloseUI(uiname); }
    // The lowest open panel of this type, or nullptr; never makes the manager.
    template <class Panel>
    static Panel* OpenPanel() {
        if (!UIManager::IsVaildate()) return nullptr;
        for (UIBase* panel : UIManager::GetInstance()->OpenPanels())
            if (auto* typed = dynamic_cast<Panel*>(panel)) return typed;
        return nullptr;
    }
};

}  // namespace Valtrane::UI
