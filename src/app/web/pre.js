// The page side of the browser build: the save folder on IndexedDB, the loading bar, the
// page's messages, and the hooks that copy the save when the page is hidden or left.
Module.noInitialRun = false;
Module.canvas = document.getElementById("canvas");

Module.barnstackShow = function (id, text) {
  var box = document.getElementById(id);
  if (!box) return;
  box.textContent = text;
  box.hidden = false;
};

Module.barnstackFail = function (text) {
  document.getElementById("loading").hidden = true;
  Module.barnstackShow("problem", text);
};

// "Downloading data... (123/456)" from Emscripten's loader becomes the bar's width.
Module.setStatus = function (text) {
  var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
  if (m) document.getElementById("bar").style.width = (100 * m[1] / m[2]).toFixed(1) + "%";
};

Module.barnstackSyncing = false;
Module.barnstackSyncAgain = false;
Module.barnstackSyncs = 0;
Module.barnstackSync = function () {
  if (!Module.barnstackStorage) return;
  if (Module.barnstackSyncing) {
    Module.barnstackSyncAgain = true;
    return;
  }
  Module.barnstackSyncing = true;
  FS.syncfs(false, function (err) {
    Module.barnstackSyncing = false;
    Module.barnstackSyncs++;
    if (err) {
      console.error("Barnstack: the save could not be kept in the browser's storage:", err);
      Module.barnstackShow("notice", "Progress cannot be kept in this browser's storage.");
    }
    if (Module.barnstackSyncAgain) {
      Module.barnstackSyncAgain = false;
      Module.barnstackSync();
    }
  });
};
// True when every copy asked for has reached IndexedDB.
Module.barnstackSynced = function () { return !Module.barnstackSyncing && !Module.barnstackSyncAgain; };

function barnstackBegin() {
  document.getElementById("bar").style.width = "100%";
  Module._barnstack_start(Module.canvas.clientWidth || window.innerWidth, Module.canvas.clientHeight || window.innerHeight);
}

Module.barnstackLoadSave = function (folder) {
  FS.mkdir(folder);
  Module.barnstackStorage = typeof indexedDB !== "undefined";
  if (!Module.barnstackStorage) {
    Module.barnstackShow("notice", "This browser has no storage for web pages: progress will be lost when the page closes.");
    barnstackBegin();
    return;
  }
  FS.mount(IDBFS, {}, folder);
  FS.syncfs(true, function (err) {
    if (err) {
      Module.barnstackStorage = false;
      console.error("Barnstack: the browser's storage could not be read:", err);
      Module.barnstackShow("notice", "The browser's storage could not be read: progress will be lost when the page closes.");
    }
    barnstackBegin();
  });
};

Module.barnstackStarted = function () {
  document.getElementById("loading").hidden = true;
  Module.barnstackReady = true;
  // Registered after SDL's own listener, so the focus loss it queued is there to handle.
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") Module._barnstack_leaving();
  });
  window.addEventListener("pagehide", function () { Module._barnstack_leaving(); });
};

Module.barnstackConsole = function (line) {
  return Module.ccall("barnstack_console", "string", ["string"], [line]);
};

Module.barnstackPagePoint = function (place) {
  var at = Module.ccall("barnstack_page_point", "string", ["string"], [place]);
  if (!at) return null;
  var xy = at.split(",");
  var canvas = Module.canvas.getBoundingClientRect();
  return { x: canvas.left + parseFloat(xy[0]), y: canvas.top + parseFloat(xy[1]) };
};

Module.onAbort = function (what) {
  if (window.barnstackUnsupported) return;
  Module.barnstackFail("The game stopped: " + what + ". Reload the page to go on from the last save.");
};
