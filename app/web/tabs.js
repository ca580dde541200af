// One tab of the game on an origin holds the player's store, so that two tabs do not overwrite
// each other's whole store. It holds a Web Lock, which the browser lets go of when the tab
// closes, reloads or crashes, so that no tab waits for one that is gone. The lock alone cannot
// hand over in order: a stolen lock is taken before its holder's last save is written. So a
// tab asks the holder over a BroadcastChannel, and the holder saves, finishes writing and only
// then lets go; the tab waiting for the lock then reads the store as it was left.
// A page that watches a replay plays on a store of its own and holds nothing.
Module.tumbrelixTabs = (function () {
  var name = 'tumbrelix-store';
  // Set by PLAY HERE in a tab that lost the store, for the page it reloads into.
  var takeOnLoad = 'tumbrelix-take-store';
  var channel = null;
  var release = null;

  function notice(kind) {
    var shown = document.getElementById('elsewhere');
    shown.className = kind;
    shown.hidden = false;
  }

  // The game in progress saved, the store written, and nothing more run or written here.
  function letGo() {
    if (!release) return;
    var done = release;
    release = null;
    Module.ccall('tumbrelix_store_taken', null, [], []);
    Module.tumbrelixSound.silence();
    Module.tumbrelixStorage.close(done);
    notice('lost');
  }

  function answer(event) {
    if (!release) return;
    if (event.data === 'who') channel.postMessage('held');
    if (event.data !== 'take') return;
    if (Module.calledRun) letGo();
    else Module.postRun = [].concat(Module.postRun || [], [letGo]);
  }

  function playHere() {
    if (release) return;
    // A page that ran has its store in memory as it was when it lost: it starts afresh.
    if (Module.calledRun) {
      sessionStorage.setItem(takeOnLoad, '1');
      location.reload();
      return;
    }
    document.getElementById('elsewhere').className = 'taking';
    channel.postMessage('take');
  }

  // Calls `start` once this tab holds the store; meanwhile a holder elsewhere is told.
  function whenHeld(start) {
    var watchesReplay = new URLSearchParams(location.search).has('replay');
    if (watchesReplay || !navigator.locks || typeof BroadcastChannel !== 'function') return start();
    channel = new BroadcastChannel(name);
    channel.onmessage = function (event) {
      // A notice shown already (taking over, or lost) stays.
      var waiting = !release && document.getElementById('elsewhere').hidden;
      if (event.data === 'held' && waiting) notice('elsewhere');
      else answer(event);
    };
    document.getElementById('play-here').addEventListener('click', playHere);
    navigator.locks.request(name, function () {
      document.getElementById('elsewhere').hidden = true;
      start();
      return new Promise(function (resolve) { release = resolve; });
    });
    var taking = sessionStorage.getItem(takeOnLoad);
    sessionStorage.removeItem(takeOnLoad);
    channel.postMessage(taking ? 'take' : 'who');
  }

  return { whenHeld: whenHeld };
})();
