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
#include "engine/render/Sprite.h"

using engine::ComponentRegistry;

namespace {

void RegisterPlayComponents() {
    ComponentRegistry::Register<GameObjectItem>("GameObjectItem")
        .Field("_rectTransform", &GameObjectItem::_rectTransform)
        .Field("_icon", &GameObjectItem::_icon)
        .Field("_sphereCollider", &GameObjectItem::_sphereCollider)
        .Field("_valueText", &GameObjectItem::_valueText)
        .Field("chipValue", &GameObjectItem::chipValue);
    ComponentRegistry::Register<TextAnimation>("TextAnimation")
        .Field("_text", &TextAnimation::_text);
    ComponentRegistry::Register<GameingTitle>("GameingTitle");
    ComponentRegistry::Register<GameingBottom>("GameingBottom")
        .Field("_wild", &GameingBottom::_wild)
        .Field("_amazon", &GameingBottom::_amazon)
        .Field("_paypal", &GameingBottom::_paypal)
        .Field("_phone", &GameingBottom::_phone);
    ComponentRegistry::Register<GameingTop>("GameingTop")
        .Field("_notNatrue", &GameingTop::_notNatrue)
        .Field("_natrue", &GameingTop::_natrue)
        .Field("_bestScoreText", &GameingTop::_bestScoreText)
        .Field("_scoreText", &GameingTop::_scoreText)
        .Field("_goalText", &GameingTop::_goalText)
        .Field("_goalIcon", &GameingTop::_goalIcon)
        .Field("_slotsSlider", &GameingTop::_slotsSlider)
        .Field("_goalIconRect", &GameingTop::_goalIconRect)
        .Field("_nextIcon", &GameingTop::_nextIcon)
        .Field("_newBest", &GameingTop::_newBest);
    ComponentRegistry::Register<GameingPanel>("GameingPanel")
        .Field("UIName", &GameingPanel::UIName)
        .Field("_content", &GameingPanel::_content)
        .Field("_contentColliderRange", &GameingPanel::_contentColliderRange)
        .Field("_birthTrans", &GameingPanel::_birthTrans)
        .Field("_line", &GameingPanel::_line)
        .Field("_InceptionGameObjtrans", &GameingPanel::_InceptionGameObjtrans)
        .Field("_setting", &GameingPanel::_setting)
        .Field("_bottom", &GameingPanel::_bottom)
        .Field("_title", &GameingPanel::_title)
        .Field("_top", &GameingPanel::_top)
        .Field("_deadLine", &GameingPanel::_deadLine);
}

void RegisterScreens() {
    ComponentRegistry::Register<Main>("Main");
    ComponentRegistry::Register<Launch>("Launch")
        .Field("loadingSlider", &Launch::loadingSlider)
        .Field("loadingText", &Launch::loadingText);
    ComponentRegistry::Register<NatureInfoPanel>("NatureInfoPanel")
        .Field("UIName", &NatureInfoPanel::UIName)
        .Field("_btn", &NatureInfoPanel::_btn)
        .Field("_resume", &NatureInfoPanel::_resume)
        .Field("_chipIcon", &NatureInfoPanel::_chipIcon)
        .Field("_scoreText", &NatureInfoPanel::_scoreText);
    ComponentRegistry::Register<ContinuePanel>("ContinuePanel")
        .Field("UIName", &ContinuePanel::UIName)
        .Field("_descText", &ContinuePanel::_descText)
        .Field("_yesBtn", &ContinuePanel::_yesBtn)
        .Field("_noBtn", &ContinuePanel::_noBtn)
        .Field("_decadeText", &ContinuePanel::_decadeText)
        .Field("_unitText", &ContinuePanel::_unitText)
        .Field("_titleText", &ContinuePanel::_titleText)
        .Field("_offer", &ContinuePanel::_offer)
        .Field("_scoreText", &ContinuePanel::_scoreText)
        .Field("_bestText", &ContinuePanel::_bestText)
        .Field("_final", &ContinuePanel::_final)
        .Field("_finalScoreText", &ContinuePanel::_finalScoreText)
        .Field("_finalBestText", &ContinuePanel::_finalBestText)
        .Field("_newGameBtn", &ContinuePanel::_newGameBtn);
    ComponentRegistry::Register<SettingPanel>("SettingPanel")
        .Field("UIName", &SettingPanel::UIName)
        .Field("_term", &SettingPanel::_term)
        .Field("_contact", &SettingPanel::_contact)
        .Field("_new", &SettingPanel::_new)
        .Field("_close", &SettingPanel::_close)
        .Field("_audioToggle", &SettingPanel::_audioToggle)
        .Field("_vibrationToggle", &SettingPanel::_vibrationToggle)
        .Field("_soundToggle", &SettingPanel::_soundToggle)
        .Field("_motionToggle", &SettingPanel::_motionToggle);
    ComponentRegistry::Register<NewGamePanel>("NewGamePanel")
        .Field("UIName", &NewGamePanel::UIName)
        .Field("_yesBtn", &NewGamePanel::_yesBtn)
        .Field("_noBtn", &NewGamePanel::_noBtn);
    ComponentRegistry::Register<TermsPanel>("TermsPanel")
        .Field("UIName", &TermsPanel::UIName)
        .Field("_versionText", &TermsPanel::_versionText)
        .Field("_notices", &TermsPanel::_notices)
        .Field("_close", &TermsPanel::_close);
    ComponentRegistry::Register<ContactPanel>("ContactPanel")
        .Field("UIName", &ContactPanel::UIName)
        .Field("_saveText", &ContactPanel::_saveText)
        .Field("_copiedText", &ContactPanel::_copiedText)
        .Field("_copy", &ContactPanel::_copy)
        .Field("_close", &ContactPanel::_close);
}

}  // namespace

void RegisterGameComponents() {
    RegisterPlayComponents();
    RegisterScreens();
    ComponentRegistry::Register<SphereColliderAdjust>("SphereColliderAdjust")
        .Field("_rect", &SphereColliderAdjust::_rect)
        .Field("_sphereCollider", &SphereColliderAdjust::_sphereCollider);
    ComponentRegistry::Register<BoxColliderAdjust>("BoxColliderAdjust")
        .Field("_rect", &BoxColliderAdjust::_rect)
        .Field("_boxCollider", &BoxColliderAdjust::_boxCollider);
    ComponentRegistry::Register<ButtonOnClickedHandler>("ButtonOnClickedHandler")
        .Field("trans", &ButtonOnClickedHandler::trans)
        .Field("vector", &ButtonOnClickedHandler::vector);
    ComponentRegistry::Register<MouseOver>("MouseOver");
    ComponentRegistry::Register<KeepUpright>("KeepUpright");
    ComponentRegistry::Register<RewardPop>("RewardPop")
        .Field("_text", &RewardPop::_text)
        .Field("rise", &RewardPop::rise)
        .Field("lifetime", &RewardPop::lifetime);
    ComponentRegistry::Register<DeadLine>("DeadLine")
        .Field("time", &DeadLine::time)
        .Field("_glow", &DeadLine::_glow);
    ComponentRegistry::Register<BurstEffect>("BurstEffect")
        .Field("ringSprite", &BurstEffect::ringSprite)
        .Field("sparkSprite", &BurstEffect::sparkSprite)
        .Field("tint", &BurstEffect::tint)
        .Field("sparks", &BurstEffect::sparks)
        .Field("lifetime", &BurstEffect::lifetime)
        .Field("ringSize", &BurstEffect::ringSize);
    ComponentRegistry::Register<DragScroll>("DragScroll")
        .Field("_text", &DragScroll::_text)
        .Field("visibleLines", &DragScroll::visibleLines)
        .Field("lineChars", &DragScroll::lineChars)
        .Field("lineHeight", &DragScroll::lineHeight);
    ComponentRegistry::Register<BirthTransform>("BirthTransform")
        .Field("_rectTransform", &BirthTransform::_rectTransform);
}
