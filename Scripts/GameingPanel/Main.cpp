/*
 * Starts the game's services and framework when the component is created, then opens the first
 * panel when it starts. OnStart reads GameData, so it depends on OnCreated having run before it.
 */
#include "Scripts/GameingPanel/Main.h"

#include "Scripts/Commom/UIPanel.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Boot/Boot.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"

void Main::OnCreated() {
    // The service list is filled in before InitFramework is called, so that it is complete by
    // then.
    Boot::GameServices = {Boot::ServiceOf<GameData>(), Boot::ServiceOf<Util>(),
                          Boot::ServiceOf<ConfigData>()};
    Boot::InitFramework(true);
}

void Main::OnStart() {
    const GameData& data = *GameData::GetInstance();
    // The saved sound setting is applied before the first panel opens.
    if (AudioService* audio = AudioService::GetInstance()) audio->Sound = data.SoundValue();
    const bool nature = data.IsNature();
    Valtrane::UI::UIMgr::OpenUI(nature ? UIPanel::NatureInfoPanel : UIPanel::GameingPanel);
}

// Registers Main with its template fields when the registry is first used.
struct MainFields {
    static void Register() { engine::ComponentRegistry::Register<Main>("Main"); }
};

namespace {
const engine::ComponentRegistrar<Main> registrar(&MainFields::Register);
}
