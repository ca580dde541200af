#include "Valtrane/Framework/UI/UIManager.h"

#include <algorithm>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

namespace Valtrane::UI {

bool UIManager::Initialize() {
    UICanvas = engine::SceneManager::Find("Canvas/Panel");
    LoadAllUIObject();
    return true;
}

void UIManager::UnInitialize() {
    UIPanels.clear();
    UIObj.clear();
}

void UIManager::LoadAllUIObject() {
    // On a repeated name emplace keeps the first template and the later one is only reported.
    for (auto& [name, panel] : engine::ResourceStore::Shared().LoadAllTemplates(ResPath))
        if (!UIObj.emplace(name, panel).second)
            engine::Log::Error("two panel templates are named " + name);
}

UIBase* UIManager::Top() const {
    // A panel destroyed from outside leaves a dead entry; it receives nothing more.
    return UIPanels.empty() ? nullptr : UIPanels.back().Get();
}

std::vector<UIBase*> UIManager::OpenPanels() const {
    std::vector<UIBase*> panels;
    for (const auto& panel : UIPanels)
        if (UIBase* live = panel.Get()) panels.push_back(live);
    return panels;
}

UIBase* UIManager::LivePanel(const std::string& uiName) const {
    auto it = CurrentUIDic.find(uiName);
    UIBase* panel = it != CurrentUIDic.end() ? it->second.Get() : nullptr;
    // A panel closed earlier in this frame is still present until the frame ends; reusing it
    // would put an entry on the stack that dies then.
    if (!panel || panel->IsDestroyRequested() || panel->Owner().IsDestroyRequested())
        return nullptr;
    return panel;
}

UIBase* UIManager::GetUIBase(const std::string& uiName) {
    if (UIBase* live = LivePanel(uiName)) return live;
    auto found = UIObj.find(uiName);
    if (found == UIObj.end()) return nullptr;
    engine::SceneObject* instance = engine::Instantiate(*found->second->Root(), UICanvas.Get());
    UIBase* panel = instance->GetComponent<UIBase>();
    if (!panel) {
        engine::Log::Error("panel template " + uiName + " has no panel component");
        // The copy is already under the canvas, so it is removed at once rather than left there
        // without a panel.
        engine::DestroyImmediate(instance);
        return nullptr;
    }
    // Assigned rather than emplaced, because the name may still have an entry for a dead or dying
    // panel, which this replaces.
    CurrentUIDic[uiName] = panel;
    return panel;
}

void UIManager::OpenUI(const std::string& uiName) {
    // Checked first, so that a missing panel leaves the one in front untouched.
    if (!UIObj.contains(uiName) && !LivePanel(uiName)) {
        engine::Log::Error("no panel template named " + uiName);
        return;
    }
    if (UIBase* top = Top()) top->PauseState();
    // The panel takes nothing from a finger that was down before it came.
    engine::Input::ForgetTouches();
    UIBase* panel = GetUIBase(uiName);
    if (!panel) return;
    panel->EnterState();
    UIPanels.emplace_back(panel);
}

void UIManager::CloseUI() {
    if (UIPanels.empty()) return;
    // The Ref is copied out because pop_back destroys the entry. Popping first also means
    // LeaveState runs with the panel already off the stack.
    engine::Ref<UIBase> closed = UIPanels.back();
    UIPanels.pop_back();
    if (UIBase* panel = closed.Get()) panel->LeaveState();
    if (UIBase* top = Top()) top->ResumeState();
}

void UIManager::Back() {
    UIBase* top = Top();
    if (top && !top->OnBack()) CloseUI();
}

void UIManager::OnStep() {
    if (engine::Input::BackPressed()) Back();
}

void UIManager::CloseUI(const std::string& uiName) {
    if (UIPanels.empty()) return;
    auto it = CurrentUIDic.find(uiName);
    UIBase* named = it != CurrentUIDic.end() ? it->second.Get() : nullptr;
    // A closed panel that was not destroyed stays in CurrentUIDic, so being alive does not prove
    // it is open; the stack has to be searched too.
    const bool open = named && std::any_of(UIPanels.begin(), UIPanels.end(),
                                           [named](const auto& p) { return p.Get() == named; });
    if (open) {
        UIPanels.pop_back();
        named->LeaveState();
    }
    if (UIBase* top = Top()) top->ResumeState();
}

}  // namespace Valtrane::UI
