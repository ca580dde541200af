#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace Valtrane::UI {

// The stack of open panels. Opening pauses the panel below and pushes a panel made from its
// template (loaded once, at start, from "Prefabs/UI/") under the UI root "Canvas/Panel";
// closing pops the top and resumes the one below.
class UIManager : public MonoSingleton<UIManager> {
public:
    static inline const std::string ResPath = "Prefabs/UI/";

    bool Initialize() override;
    void UnInitialize() override;

    // A name without a template is refused with one error line; nothing else changes.
    void OpenUI(const std::string& uiName);
    void CloseUI();
    // The back key (Escape on a desktop): the panel in front answers it, or is closed.
    void Back();
    // The back key, at the tick that takes it.
    void OnStep() override;
    // Closes a panel that is on the stack by popping the top entry (the named panel gets
    // LeaveState), then resumes the top; a name without a live panel only resumes the top.
    void CloseUI(const std::string& uiName);

    // The open panels, bottom first.
    std::vector<UIBase*> OpenPanels() const;

    engine::Ref<engine::SceneObject> UICanvas;
    std::map<std::string, std::shared_ptr<const engine::Template>> UIObj;

private:
    UIBase* LivePanel(const std::string& uiName) const;
    UIBase* GetUIBase(const std::string& uiName);
    void LoadAllUIObject();
    UIBase* Top() const;

    std::vector<engine::Ref<UIBase>> UIPanels;
    std::map<std::string, engine::Ref<UIBase>> CurrentUIDic;
};

}  // namespace Valtrane::UI
