#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/internal/InputIntake.h"

namespace engine {

// Plays an input script into the intake: lines numbered by frame as each frame begins, timed
// lines at the first tick whose script clock has reached them. The script clock starts at 0
// with the first tick after Play and goes on by each tick's step, or while the game clock is
// stopped by the frame's real time, so timed lines fall on the same steps at any frame rate.
class ScriptPlayer {
public:
    void Play(InputScript script);
    void BeginFrame(InputIntake& intake);
    void BeginTick(InputIntake& intake);

private:
    void PlayStep(const ScriptStep& step, InputIntake& intake, std::vector<Vec2>& releases);
    void Release(std::vector<Vec2>& releases, InputIntake& intake);

    std::optional<InputScript> script_;
    std::size_t nextFramed_ = 0;
    std::size_t nextTimed_ = 0;
    long long frame_ = 0;
    double clock_ = 0;
    // Taps to lift in the frame, or the tick, after their press.
    std::vector<Vec2> frameReleases_;
    std::vector<Vec2> tickReleases_;
};

}  // namespace engine
