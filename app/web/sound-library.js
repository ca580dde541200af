// SDL hands its new sound to emscripten's resume, which listens once for a touchstart (no
// gesture to a browser, so a phone stayed silent) and leaves a resume pending that fails
// aloud when the game closes that sound. The page's own (sound.js) takes its place.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function (ctx) {}
});
