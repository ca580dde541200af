#pragma once

#include <optional>
#include <string>

#include "Valtrane/Framework/Tool/Replay.h"
#include "app/CommandLine.h"

// The replay the page watches: the one it was opened with (?replay=), which stays on its last
// picture, or the best game the player asked for, after which the player's game starts again.
// It runs frames of 1/60 s, as headless, so that it ends on its last tick as it did there, and
// keeps pace with the browser's frames (times the speed the keys set).
class PageReplay {
public:
    // The started game plays `replay`.
    static void Watch(const Replay& replay);
    // Takes the player's game down to watch `replay` on a store of its own. False when the
    // player's game could not start again after a replay that cannot play.
    static bool WatchAsked(const Replay& replay, const Options& played);
    static bool Watching();
    // One animation frame, `sinceLastMs` after the last. False when the player's game could not
    // start again.
    static bool RunFrame(double sinceLastMs);
    // The closing line of the last replay watched to its end; empty before.
    static const std::string& EndLine();
};
