#pragma once

#include <optional>

#include "Valtrane/Framework/Tool/Replay.h"
#include "app/CommandLine.h"
#include "app/ReplayControls.h"

// How long the last picture of a watched replay stays once the replay has ended.
inline constexpr double ReplayEndSeconds = 3;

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

// The two ends of WatchReplay, for drivers that run the frames themselves. StartWatching takes
// the played game down and starts the replay's, recording itself again; false, with one error
// line, when it cannot, and nothing runs then. StopWatching takes down what runs and starts the
// played game again; false when it cannot start.
bool StartWatching(const Replay& replay, const Options& played);
bool StopWatching(const Options& played);

// Readies the started replay's game to be watched: the picture at the recorded size (so that
// every press lands where it did), the part before `from` run at once, and the badge. The
// badge's controls; none when the player closed the window meanwhile.
std::optional<ReplayControls> ShowReplayFrom(const Replay& replay);
