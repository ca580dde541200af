#include "tools/simulate/SimulatedGame.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "tools/simulate/EscapeCounter.h"
#include "tools/simulate/MergeCounter.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Enough for the loading screen, and for the play panel to follow the button.
constexpr double kLaunchSeconds = 60;
// Each tick closes about three quarters of the gap to the finger: eight frames leave well
// under a unit.
constexpr int kAimFrames = 8;
// A release not taken within this is tried again with a fresh press.
constexpr double kReleaseSeconds = 1;
// The height of the presses, as a fraction of the screen from the top: inside the
// container, below the dead line and the held chip.
constexpr float kPressHeight = 0.7f;

void PlayScript(std::string_view scriptText) {
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(scriptText, error);
    if (!script) throw std::logic_error("simulator input script: " + error);
    engine::Input::PlayScript(std::move(*script));
}

// A press at the container's x, small moves so that the aim follows, and the release there.
std::string DropScript(float containerX) {
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    const float x = width / 2 + containerX * width / GameData::GetInstance()->commonW;
    const std::string y =
        std::to_string(static_cast<float>(engine::Input::ScreenHeight()) * kPressHeight);
    const auto step = [&](int frame, const char* action, float at) {
        return std::to_string(frame) + " " + action + " " + std::to_string(at) + " " + y + "\n";
    };
    // A finger held still draws the chip on to it: the release waits for the aim to arrive.
    return step(1, "down", x) + step(2 + kAimFrames, "up", x);
}

BoardChip BoardChipOf(const GameObjectItem& chip) {
    const engine::SceneObject& owner = chip.Owner();
    const engine::Vec3 centre = owner.GetTransform().LocalPosition();
    const float radius = owner.Layout() ? owner.Layout()->Width() / 2 : 0;
    return {chip.ChipValue(), {centre.x, centre.y}, radius};
}

class SimulatedGame {
public:
    SimulatedGame(DropBot& bot, const PlayLimits& limits) : bot_(bot), limits_(limits) {}

    GameRecord Play() {
        GameingPanel& play = OpenPlayPanel();
        escapes_.emplace(play);
        const double start = engine::Time::GameTime();
        const double deadline = start + limits_.maxSeconds;
        MergeCounter merges;
        // The deadline is checked here too: a chip ready past it would be tried for ever.
        while (record_.drops < limits_.maxDrops && engine::Time::GameTime() < deadline &&
               RunUntil([&] { return play.HoldsChip() || play.IsGameOver(); }, deadline)) {
            if (play.IsGameOver()) {
                if (!Continue(play, deadline)) break;
            } else if (Drop(play, deadline)) {
                ++record_.drops;
                if (record_.continues > 0) ++record_.dropsAfterContinue;
            }
        }
        record_.gameOver = play.IsGameOver();
        if (!record_.gameOver)
            record_.limit = record_.drops >= limits_.maxDrops ? "drops" : "seconds";
        record_.escaped = escapes_->Escaped();
        record_.seconds = engine::Time::GameTime() - start;
        record_.score = GameData::GetInstance()->CurrentScore();
        record_.merges = merges.Merges();
        return record_;
    }

private:
    GameingPanel& OpenPlayPanel() {
        const double deadline = engine::Time::GameTime() + kLaunchSeconds;
        if (!RunUntil([] { return Valtrane::UI::UIMgr::OpenPanel<NatureInfoPanel>() != nullptr; },
                      deadline))
            throw std::runtime_error("the nature info panel did not open");
        PlayScript("1 tap NatureInfoPanel._btn\n");
        if (!RunUntil(
                [this] {
                    play_ = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
                    return play_ && play_->HoldsChip();
                },
                deadline))
            throw std::runtime_error("the play panel did not open");
        return *play_;
    }

    // Aims and releases the held chip; whether the game took the drop.
    bool Drop(GameingPanel& play, double deadline) {
        const GameObjectItem* held = play.HeldChip();
        const engine::LayoutRect* range = play.AimRange();
        if (!held || !range) throw std::runtime_error("the play panel holds no chip");
        std::vector<BoardChip> resting;
        for (const auto& copy : play.ChipPool()->objPool) {
            const engine::SceneObject* chip = copy.Get();
            const auto* item = chip ? chip->GetComponent<GameObjectItem>() : nullptr;
            if (item && item != held && chip->ActiveSelf()) resting.push_back(BoardChipOf(*item));
        }
        PlayScript(DropScript(bot_.ChooseX(BoardChipOf(*held), resting, range->Width() / 2)));
        const double releaseBy = std::min(deadline, engine::Time::GameTime() + kReleaseSeconds);
        return RunUntil([&] { return !play.HoldsChip() || play.IsGameOver(); }, releaseBy) &&
               !play.HoldsChip();
    }

    // Answers the continue panel with YES while the limits and the game allow; whether play
    // goes on.
    bool Continue(GameingPanel& play, double deadline) {
        if (record_.continues >= limits_.continues || !play.CanContinue()) return false;
        PlayScript("1 tap ContinuePanel._yesBtn\n");
        // The countdown running out ends the game: only a continue that was taken counts.
        if (!RunUntil([&] { return !play.IsGameOver() || play.HasEnded(); }, deadline) ||
            play.CanContinue())
            return false;
        ++record_.continues;
        return true;
    }

    // Runs frames until `done` or the game time reaches the deadline; whether it is done.
    bool RunUntil(const std::function<bool()>& done, double deadline) {
        while (!done()) {
            if (engine::Time::GameTime() >= deadline) return false;
            engine::FrameLoop::RunFrame(kFrameSeconds);
            NoteHighestChip();
            if (escapes_) escapes_->Look(*play_);
        }
        return true;
    }

    // The highest chip in the container never goes away (it only grows), so looking after
    // every frame sees every value reached.
    void NoteHighestChip() {
        if (!play_) return;
        for (std::int32_t value : play_->ChipValues())
            record_.highestChip = std::max(record_.highestChip, value);
    }

    DropBot& bot_;
    const PlayLimits limits_;
    GameingPanel* play_ = nullptr;
    std::optional<EscapeCounter> escapes_;
    GameRecord record_;
};

}  // namespace

GameRecord PlaySimulatedGame(DropBot& bot, const PlayLimits& limits) {
    return SimulatedGame(bot, limits).Play();
}
