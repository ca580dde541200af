/*
 * Fills the summary of an ended game and runs its two buttons. EnterState hooks up the buttons,
 * then Init copies the figures out of the play panel and GameData into members, from which the
 * texts, the log line and the shared picture's score are made. Share briefly changes what the
 * panel shows, has the screen drawn, cuts out the container and hands the picture on; its outcome,
 * good or bad, ends in Toast, whose countdown OnFrame runs. LeaveState unhooks the buttons before
 * it destroys the panel's object.
 */
#include "Scripts/GameOverPanel/GameOverPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Tunables.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/core/LayoutRect.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/PictureShare.h"
#include "engine/storage/Preferences.h"

namespace {

// Layout units between the container's top and the score line over it.
constexpr float kShareLineGap = 4;

// A reference that resolves to nothing is skipped, so a text left out of the template costs that
// one figure and the rest still show.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

// Where the store's file lives; without a file (a store in memory), the system's folder for
// passing files.
std::string StoreFolder() {
    const std::string& store = engine::Preferences::Store().Path();
    if (store.empty()) return std::filesystem::temp_directory_path().string();
    // Made absolute before the parent is taken: a bare file name has an empty parent path, which
    // would name no folder.
    return std::filesystem::absolute(std::filesystem::path(store)).parent_path().string();
}

}  // namespace

// Part seconds are dropped, not rounded up, and a negative time reads as 0:00. Minutes run on past
// an hour: 3725.9 gives 3725 whole seconds, so "62:05".
std::string GameOverPanel::Clock(float seconds) {
    const long whole = std::lround(std::floor(std::max(seconds, 0.0f)));
    char text[24];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

void GameOverPanel::EnterState() {
    if (engine::Button* newGame = _newGameBtn.Get())
        newGame->onClick.AddListener([this] { NewGame(); });
    if (engine::Button* share = _shareBtn.Get()) share->onClick.AddListener([this] { Share(); });
    Init();
}

void GameOverPanel::Init() {
    const GameData& data = *GameData::GetInstance();
    // The tally is copied, not referred to, which is what keeps the summary fixed while the play
    // panel lives on behind it. With no play panel, tally_ stays as it was.
    if (const GameingPanel* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>())
        tally_ = play->Tally();
    score_ = data.CurrentScore();
    best_ = data.BestScore();
    SetText(_scoreText, std::to_string(score_));
    SetText(_bestText, "BEST " + std::to_string(best_));
    SetText(_highestText, std::to_string(tally_.highestChip));
    if (engine::UiImage* icon = _highestIcon.Get())
        icon->SetSprite(Util::GetInstance()->SetChipIcon(tally_.highestChip));
    SetText(_dropsText, std::to_string(tally_.drops));
    SetText(_mergesText, std::to_string(tally_.merges));
    SetText(_chainText, std::to_string(tally_.longestChain));
    SetText(_timeText, Clock(tally_.seconds));
    engine::Log::Info("game summary: score ", score_, ", best ", best_, ", highest chip ",
                      tally_.highestChip, ", drops ", tally_.drops, ", merges ", tally_.merges,
                      ", longest chain ", tally_.longestChain, ", time played ",
                      Clock(tally_.seconds));
}

void GameOverPanel::NewGame() {
    // The play panel is looked up first, and after CloseUI only that local pointer is used:
    // LeaveState destroys this panel's object, so no member may be touched from there on.
    auto* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
    Valtrane::UI::UIMgr::CloseUI();
    if (play) play->NewGame();
}

bool GameOverPanel::OnBack() {
    NewGame();
    return true;
}

void GameOverPanel::Share() {
    const GameingPanel* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
    engine::LayoutRect* line = _shareLine.Get() ? _shareLine->Owner().Layout() : nullptr;
    if (!play || !line) return Toast("Nothing to share");
    const std::optional<engine::Rect> box = play->ContainerArea();
    if (!box) return Toast("Nothing to share");
    const float lineBottom = box->y + box->height + kShareLineGap;
    line->SetAnchoredPosition({box->x + box->width / 2, lineBottom + line->Height() / 2});
    SetText(_shareLine, "TUMBRELIX   SCORE " + std::to_string(score_));
    ShowForPicture(true);
    const std::shared_ptr<engine::Image> screen = engine::Display::DrawPicture();
    // Put back before the result is looked at, so that the early return below can't leave the
    // panel without its shade and frame.
    ShowForPicture(false);
    if (!screen) return Toast("No picture: nothing is drawn");
    const engine::CanvasMapping mapping = engine::CanvasMapping::Current();
    const engine::Vec2 topLeft = mapping.CanvasToScreen({box->x, lineBottom + line->Height()});
    const engine::Vec2 bottomRight = mapping.CanvasToScreen({box->x + box->width, box->y});
    // Rounded outward, the top left down and the bottom right up, so no partly covered pixel is
    // cut off: edges at 10.4 and 99.2 give a left of 10 and a width of 90.
    const auto left = static_cast<int>(std::floor(topLeft.x));
    const auto top = static_cast<int>(std::floor(topLeft.y));
    const engine::Image picture =
        screen->Part(left, top, static_cast<int>(std::ceil(bottomRight.x)) - left,
                     static_cast<int>(std::ceil(bottomRight.y)) - top);
    Toast(engine::PictureShare::Share(picture, StoreFolder(),
                                      "tumbrelix-" + std::to_string(score_) + ".png"));
}

void GameOverPanel::ShowForPicture(bool picture) {
    if (engine::SceneObject* shade = _shade.Get()) shade->SetActive(!picture);
    if (engine::SceneObject* frame = _frame.Get()) frame->SetActive(!picture);
    if (engine::Text* line = _shareLine.Get()) line->Owner().SetActive(picture);
}

// Line breaks are flattened for the log alone; the panel shows the text as given. A new toast
// replaces the one showing and starts the full time again.
void GameOverPanel::Toast(const std::string& line) {
    std::string logged = line;
    std::replace(logged.begin(), logged.end(), '\n', ' ');
    engine::Log::Info("shared picture: ", logged);
    SetText(_toastText, line);
    if (engine::Text* toast = _toastText.Get()) toast->Owner().SetActive(true);
    toastLeft_ = Tunables::ToastSeconds;
}

void GameOverPanel::OnFrame() {
    if (toastLeft_ <= 0) return;
    // Unscaled time, so the toast goes after the same real seconds whatever the game's time scale.
    toastLeft_ -= engine::Time::UnscaledDeltaTime();
    if (engine::Text* toast = _toastText.Get(); toast && toastLeft_ <= 0)
        toast->Owner().SetActive(false);
}

void GameOverPanel::LeaveState() {
    // The listeners hold a bare `this`, so they must go before the object does.
    for (const engine::Ref<engine::Button>* button : {&_newGameBtn, &_shareBtn})
        if (engine::Button* shown = button->Get()) shown->onClick.RemoveAllListeners();
    engine::Destroy(&Owner());
}

// Registers GameOverPanel with its template fields when the registry is first used.
struct GameOverPanelFields {
    // The strings are the names by which a template fills these fields, so one renamed here must
    // be renamed there too.
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<GameOverPanel>("GameOverPanel"))
            .Field("_shade", &GameOverPanel::_shade)
            .Field("_frame", &GameOverPanel::_frame)
            .Field("_scoreText", &GameOverPanel::_scoreText)
            .Field("_bestText", &GameOverPanel::_bestText)
            .Field("_highestText", &GameOverPanel::_highestText)
            .Field("_highestIcon", &GameOverPanel::_highestIcon)
            .Field("_dropsText", &GameOverPanel::_dropsText)
            .Field("_mergesText", &GameOverPanel::_mergesText)
            .Field("_chainText", &GameOverPanel::_chainText)
            .Field("_timeText", &GameOverPanel::_timeText)
            .Field("_toastText", &GameOverPanel::_toastText)
            .Field("_newGameBtn", &GameOverPanel::_newGameBtn)
            .Field("_shareBtn", &GameOverPanel::_shareBtn)
            .Field("_shareLine", &GameOverPanel::_shareLine);
    }
};

namespace {
const engine::ComponentRegistrar<GameOverPanel> registrar(&GameOverPanelFields::Register);
}
