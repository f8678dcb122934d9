// The page as a phone app: the offline copy and its updates, portrait where the browser lets us
// lock it, the screen kept awake while the game is in front, and sound unlocked by the first touch.
(function () {
  "use strict";

  // A new version waits until the player taps "restart" on the offer, which shows only while no
  // copy of the save is under way; the game then saves as on quitting and, once the copy is
  // in IndexedDB, the new version takes over and the page reloads into it.
  var restarting = false;

  function saveIdle() {
    return window.Module && Module.barnstackReady && Module.barnstackSynced();
  }

  function whenSaveIdle(then) {
    if (saveIdle()) then();
    else setTimeout(function () { whenSaveIdle(then); }, 250);
  }

  function restart(worker) {
    if (restarting) return;
    restarting = true;
    document.getElementById("update").hidden = true;
    Module._barnstack_quit();
    setTimeout(function () { whenSaveIdle(function () { worker.postMessage("take-over"); }); }, 0);
  }

  function offer(worker) {
    whenSaveIdle(function () {
      document.getElementById("update").hidden = false;
      document.getElementById("restart").onclick = function () { restart(worker); };
      document.getElementById("later").onclick = function () { document.getElementById("update").hidden = true; };
    });
  }

  function watch(registration) {
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    registration.addEventListener("updatefound", function () {
      var worker = registration.installing;
      worker.addEventListener("statechange", function () {
        if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
      });
    });
  }

  // Once the game runs and the music it fetches after the main screen is in: on a slow network
  // the worker's copy would otherwise race the page for the same files.
  function register() {
    if (!(window.Module && Module.barnstackReady && Module.barnstackLaterDone)) {
      setTimeout(register, 500);
      return;
    }
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (restarting) location.reload();
    });
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).then(watch, function (err) {
      console.warn("Barnstack: no offline copy:", err && err.message);
    });
  }
  if ("serviceWorker" in navigator) register();

  // Locking works only where the browser allows it (installed, or full screen); elsewhere the
  // page's rotate hint and the game column in landscape do.
  if (screen.orientation && screen.orientation.lock) screen.orientation.lock("portrait").catch(function () {});

  var wakeLock = null;
  function keepAwake() {
    if (document.visibilityState !== "visible" || wakeLock || !navigator.wakeLock) return;
    navigator.wakeLock.request("screen").then(function (lock) {
      wakeLock = lock;
      lock.addEventListener("release", function () { wakeLock = null; });
    }, function () {});
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "visible") keepAwake();
    else if (wakeLock) wakeLock.release();
  });
  keepAwake();

  // Browsers start audio suspended until a gesture; some accept only a touch's end. SDL's audio
  // context may also open after the first touch, so this listens until the sound runs.
  var unlockEvents = ["touchend", "pointerup", "keydown"];
  function unlockSound() {
    var sdl = window.Module && Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state !== "running") context.resume();
    if (context && context.state === "running") {
      unlockEvents.forEach(function (type) { document.removeEventListener(type, unlockSound, true); });
    }
    if (!wakeLock) keepAwake();
  }
  unlockEvents.forEach(function (type) { document.addEventListener(type, unlockSound, true); });
})();
