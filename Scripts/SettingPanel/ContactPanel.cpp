/*
 * Tells the player where the save is kept and copies a report for a bug message. Both the text on
 * the panel and the report take the place from SavePlace, but only the panel breaks it into lines,
 * so the copied path stays whole. The report is built anew at each press of the copy button, from
 * the state at that moment.
 */
#include "Scripts/SettingPanel/ContactPanel.h"

#include <algorithm>

#include "Scripts/Data/Replays.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"

namespace {

// An empty path means a store with no file behind it; a path that cannot be written is still
// named, with a note that the data stays in memory.
std::string SavePlace() {
    const engine::KeyValueStore& store = engine::Preferences::Store();
    if (store.Path().empty()) return "nowhere: this run keeps it in memory";
    return store.IsPersistent() ? store.Path() : store.Path() + " (not writable: kept in memory)";
}

// Paths are cut before a folder separator where a line would grow past `width` characters.
std::string Broken(const std::string& path, std::size_t width) {
    std::string out;
    std::size_t lineLength = 0;
    for (std::size_t start = 0; start < path.size();) {
        // The search starts one past start because start itself may stand on a separator; finding
        // that one again would give an empty piece and an endless loop. With no separator left,
        // min turns npos into the end of the path.
        const std::size_t end = std::min(path.find('/', start + 1), path.size());
        // With width 10, "/home/me/save" gives "/home/me" (8 characters), then "/save" would make
        // 13 and goes on a new line. A piece longer than the width is never split.
        if (lineLength > 0 && lineLength + (end - start) > width) {
            out += '\n';
            lineLength = 0;
        }
        out += path.substr(start, end - start);
        lineLength += end - start;
        start = end;
    }
    return out;
}

}  // namespace

std::string ContactPanel::Details() {
    std::string details = std::string("Tumbrelix ") + TUMBRELIX_VERSION + "\n" +
                          "Platform: " + engine::Platform::Name() + "\n" + "Save: " + SavePlace() +
                          "\n" + "Last log lines:\n";
    for (const std::string& line : engine::Log::RecentLines(ReportedLogLines))
        details += line + "\n";
    // The run so far, so that the report plays again exactly: tumbrelix --replay FILE.
    if (Replays::Recording()) details += "Replay:\n" + Replays::Recorded().ToText();
    return details;
}

void ContactPanel::EnterState() {
    if (engine::Button* copy = _copy.Get()) copy->onClick.AddListener([this] { Copy(); });
    if (engine::Button* close = _close.Get())
        close->onClick.AddListener([] { Valtrane::UI::UIMgr::CloseUI(); });
    if (engine::Text* save = _saveText.Get()) save->SetText(Broken(SavePlace(), 34));
    if (engine::Text* copied = _copiedText.Get()) copied->SetText("");
}

void ContactPanel::Copy() {
    // The report is taken before the log line below is written, so that line appears only in a
    // later copy.
    engine::Clipboard::SetText(Details());
    engine::Log::Info("The details for a bug report are on the clipboard");
    if (engine::Text* copied = _copiedText.Get())
        copied->SetText("Copied. Paste them into your message.");
}

void ContactPanel::LeaveState() {
    // Either reference may be empty, so the pointers are tested before their listeners go.
    for (engine::Button* button : {_copy.Get(), _close.Get()})
        if (button) button->onClick.RemoveAllListeners();
    engine::Destroy(&Owner());
}

// Registers ContactPanel with its template fields when the registry is first used.
struct ContactPanelFields {
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<ContactPanel>("ContactPanel"))
            .Field("_saveText", &ContactPanel::_saveText)
            .Field("_copiedText", &ContactPanel::_copiedText)
            .Field("_copy", &ContactPanel::_copy)
            .Field("_close", &ContactPanel::_close);
    }
};

namespace {
const engine::ComponentRegistrar<ContactPanel> registrar(&ContactPanelFields::Register);
}
