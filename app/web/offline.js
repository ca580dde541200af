// Once the game has started (its files downloaded), a service worker is asked to keep them so
// that the next visit plays without the network, and the browser to keep the player's store
// when space runs short. Both answers are logged.
Module.onRuntimeInitialized = (function (next) {
  function keepPage() {
    if (!('serviceWorker' in navigator)) {
      console.info('tumbrelix: no offline copy: service workers need https or localhost');
      return;
    }
    navigator.serviceWorker.register('service-worker.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function (registration) {
      console.info('tumbrelix: the page plays offline (kept for ' + registration.scope + ')');
    }).catch(function (error) {
      console.warn('tumbrelix: no offline copy: ' + error.message);
    });
  }

  function keepStore() {
    if (!(navigator.storage && navigator.storage.persist)) {
      console.info('tumbrelix: storage persistence cannot be asked for here');
      return;
    }
    navigator.storage.persist().then(function (granted) {
      console.info('tumbrelix: persistent storage ' + (granted ? 'granted' :
        'not granted: the browser may clear the saved game when space runs short'));
    });
  }

  return function () {
    if (next) next();
    keepPage();
    keepStore();
  };
})(Module.onRuntimeInitialized);
