#pragma once

#include "Valtrane/Framework/Tool/Replay.h"
#include "app/CommandLine.h"

// Watches the replay that the started game plays, in its window: the part before the replay's
// `from` runs at once; then it plays in real time with a badge that says so. Space pauses,
// 1, 2 and 4 set the speed, Escape ends the watching (so does the replay's end, after a moment
// of its last picture). False when the player closed the window.
bool ViewReplay(const Replay& replay);

// Watches a replay asked for during play, on a store of its own: the game being played is taken
// down before and started again after with the options it was started with. A replay that
// cannot play here is one error line. False when the player closed the window or the game
// could not start again.
bool WatchReplay(const Replay& replay, const Options& played);
