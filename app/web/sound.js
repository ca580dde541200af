// A browser lets sound start only from a gesture, and a touchstart is none (see
// sound-library.js). Every release of a finger, click or key asks again while the sound is not
// running: the game makes a new context each time it starts again, as after a watched replay.
Module.tumbrelixSound = (function () {
  // For good, once another tab plays the game.
  var silenced = false;

  function context() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function resume() {
    if (silenced) return;
    var sound = context();
    // A context closed meanwhile refuses; the next gesture tries the next one.
    if (sound && sound.state !== 'running' && sound.state !== 'closed' && !document.hidden) sound.resume().catch(function () {});
  }

  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (name) {
    document.addEventListener(name, resume, true);
  });

  function suspend() {
    var sound = context();
    if (sound && sound.state === 'running') sound.suspend().catch(function () {});
  }

  return {
    resume: resume,
    suspend: suspend,
    silence: function () {
      silenced = true;
      suspend();
    }
  };
})();
