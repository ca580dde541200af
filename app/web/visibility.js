// A hidden page may be closed without another word: the game is saved as it goes out of sight
// (visibilitychange, and pagehide for a page left without being hidden first), and stands still
// and silent until it is seen again, when it shows its pause.
(function () {
  var hidden = false;

  function hide() {
    if (hidden || !Module.calledRun) return;
    hidden = true;
    Module.ccall('tumbrelix_page_hidden', null, [], []);
    Module.tumbrelixSound.suspend();
  }

  function show() {
    if (!hidden || document.hidden) return;
    hidden = false;
    Module.ccall('tumbrelix_page_shown', null, [], []);
    Module.tumbrelixSound.resume();
  }

  document.addEventListener('visibilitychange', function () {
    if (document.hidden) hide(); else show();
  });
  window.addEventListener('pagehide', hide);
  window.addEventListener('pageshow', show);
})();
