/*
 * Fills the panel when it is entered and tears it down when it is left. Entering hooks the close
 * button and puts the version and the notices into their views; leaving unhooks the button and
 * destroys the owning object. The field names registered at the end tie the references to the
 * template, so both must agree.
 */
#include "Scripts/SettingPanel/TermsPanel.h"

#include <optional>
#include <string>

#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"

void TermsPanel::EnterState() {
    // An unset reference skips just its own part; the rest is still filled.
    if (engine::Button* close = _close.Get())
        close->onClick.AddListener([] { Valtrane::UI::UIMgr::CloseUI(); });
    if (engine::Text* version = _versionText.Get())
        version->SetText(std::string("Tumbrelix ") + TUMBRELIX_VERSION);
    if (DragScroll* notices = _notices.Get()) {
        const std::optional<std::string> text =
            engine::ResourceStore::Shared().LoadText(NoticesPath);
        if (!text) engine::Log::Error("The licence notices are missing: " + NoticesPath);
        notices->SetText(text.value_or("The licence notices could not be read."));
    }
}

void TermsPanel::LeaveState() {
    if (engine::Button* close = _close.Get()) close->onClick.RemoveAllListeners();
    // The whole owning object goes, not just this component.
    engine::Destroy(&Owner());
}

// Registers TermsPanel with its template fields when the registry is first used.
struct TermsPanelFields {
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<TermsPanel>("TermsPanel"))
            .Field("_versionText", &TermsPanel::_versionText)
            .Field("_notices", &TermsPanel::_notices)
            .Field("_close", &TermsPanel::_close);
    }
};

namespace {
const engine::ComponentRegistrar<TermsPanel> registrar(&TermsPanelFields::Register);
}
