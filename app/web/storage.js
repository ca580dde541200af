// The player's store in a browser. SDL's preference folder (/libsdl) lives in IndexedDB: it is
// loaded before the program starts and saved after every committed change, one save at a time.
// A failure is handed to the program, which logs one error line and plays on. It is loaded
// once this tab holds the store (tabs.js), and written no more once another tab took it.
Module.tumbrelixStorage = (function () {
  var folder = '/libsdl';
  var loadFailure = null;
  var saving = false;
  var saveAgain = false;
  // Called once the last save is written, when another tab takes the store; then set.
  var closing = null;
  var closed = false;

  function failed(error) {
    var reason = String((error && (error.message || error.name)) || error);
    Module.ccall('tumbrelix_storage_failed', null, ['string'], [reason]);
  }

  function load() {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('tumbrelix-storage');
    Module.tumbrelixTabs.whenHeld(function () {
      FS.syncfs(true, function (error) {
        loadFailure = error || null;
        removeRunDependency('tumbrelix-storage');
      });
    });
  }

  function save() {
    if (closed) return;
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) failed(error);
      if (saveAgain) {
        saveAgain = false;
        save();
      } else if (closing) {
        closed = true;
        closing();
      }
    });
  }

  // Writes what is not yet written, then nothing more, and calls `done`.
  function close(done) {
    closing = done;
    save();
  }

  return {
    load: load,
    save: save,
    close: close,
    reportLoad: function () { if (loadFailure) failed(loadFailure); }
  };
})();
Module.preRun = [].concat(Module.preRun || [], [Module.tumbrelixStorage.load]);
Module.onRuntimeInitialized = (function (next) {
  return function () {
    Module.tumbrelixStorage.reportLoad();
    if (next) next();
  };
})(Module.onRuntimeInitialized);
