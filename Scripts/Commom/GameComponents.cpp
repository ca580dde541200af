/*
 * Runs the field registration of the game's component types as one list, so that a single call
 * makes the panels and the small behaviours known to the component registry. The components of
 * this folder also hand the same Register function to a registrar constant beside their class.
 */
#include "Scripts/Commom/GameComponents.h"

#include "Scripts/Commom/BirthTransform.h"
#include "Scripts/Commom/BoxColliderAdjust.h"
#include "Scripts/Commom/BurstEffect.h"
#include "Scripts/Commom/ButtonOnClickedHandler.h"
#include "Scripts/Commom/DeadLine.h"
#include "Scripts/Commom/DragScroll.h"
#include "Scripts/Commom/KeepUpright.h"
#include "Scripts/Commom/MouseOver.h"
#include "Scripts/Commom/RewardPop.h"
#include "Scripts/Commom/SphereColliderAdjust.h"
#include "Scripts/ContinuePanel/ContinuePanel.h"
#include "Scripts/GameingPanel/GameObjectItem.h"
#include "Scripts/GameingPanel/GameingBottom.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/GameingTitle.h"
#include "Scripts/GameingPanel/GameingTop.h"
#include "Scripts/GameingPanel/Main.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Scripts/GameingPanel/TextAnimation.h"
#include "Scripts/Launch/Launch.h"
#include "Scripts/SettingPanel/ContactPanel.h"
#include "Scripts/SettingPanel/NewGamePanel.h"
#include "Scripts/SettingPanel/SettingPanel.h"
#include "Scripts/SettingPanel/TermsPanel.h"
#include "engine/core/ComponentType.h"

// Each component registers its own fields beside its class; a type that inherits fields
// comes after its base.
void RegisterGameComponents() {
    // The whole list goes in as one function, so its lines run from top to bottom and their order
    // is the order of registration.
    engine::ComponentRegistry::RegisterOnce([] {
        // Before moving a line in this upper group, look up the base class in that type's header.
        GameObjectItemFields::Register();
        TextAnimationFields::Register();
        GameingTitleFields::Register();
        GameingBottomFields::Register();
        GameingTopFields::Register();
        GameingPanelFields::Register();
        MainFields::Register();
        LaunchFields::Register();
        NatureInfoPanelFields::Register();
        ContinuePanelFields::Register();
        SettingPanelFields::Register();
        NewGamePanelFields::Register();
        TermsPanelFields::Register();
        ContactPanelFields::Register();
        // The types from here down derive straight from engine::Component, so inheritance sets no
        // order among them.
        SphereColliderAdjustFields::Register();
        BoxColliderAdjustFields::Register();
        ButtonOnClickedHandlerFields::Register();
        MouseOverFields::Register();
        KeepUprightFields::Register();
        RewardPopFields::Register();
        DeadLineFields::Register();
        BurstEffectFields::Register();
        DragScrollFields::Register();
        BirthTransformFields::Register();
    });
}
