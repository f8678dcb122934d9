// The page side of the browser build: the save folder on IndexedDB, the loading bar, the
// page's messages, and the hooks that copy the save when the page is hidden or left.
Module.noInitialRun = false;
performance.mark("barnstack-script");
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
  performance.mark("barnstack-save-read");
  document.getElementById("bar").style.width = "100%";
  Module._barnstack_start(Module.canvas.clientWidth || window.innerWidth, Module.canvas.clientHeight || window.innerHeight);
}

// The save folder comes back from IndexedDB before the game starts, once the game's main()
// runs. Read earlier, while the wasm downloads, the web test's reloads found a damaged save in
// about one run of four (the page before may still be copying it then).
Module.barnstackLoadSave = function (folder) {
  performance.mark("barnstack-main");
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

// The files of Module.barnstackLater (later.js: the music, most of the download) come after
// the main screen, one after another. Each is written beside the other sounds once whole, and
// the game starts a piece it is waiting for; until then, or offline without the worker's copy,
// it plays without it.
Module.barnstackArrived = [];
function barnstackResourceName(file) { return file.replace(/\.[^./]*$/, ""); }

// Written beside its place and moved in, so the game never reads half a file.
function barnstackWriteWhole(path, data) {
  FS.writeFile(path + ".part", new Uint8Array(data));
  FS.rename(path + ".part", path);
}

Module.barnstackFetchLater = function () {
  performance.mark("barnstack-main-screen");
  (Module.barnstackLater || []).reduce(function (before, file) {
    return before.then(function () {
      return fetch(file).then(function (answer) {
        if (!answer.ok) throw new Error(answer.status + " " + answer.statusText);
        return answer.arrayBuffer();
      }).then(function (data) {
        barnstackWriteWhole("/resources/" + file, data);
        Module.barnstackArrived.push(file);
        Module.ccall("barnstack_arrived", null, ["string"], [barnstackResourceName(file)]);
      }, function (err) {
        console.warn("Barnstack: " + file + " did not arrive; the game plays without it:", err && err.message);
      });
    });
  }, Promise.resolve()).then(function () { Module.barnstackLaterDone = true; });
};

// The CJK faces of Module.barnstackFaces (later.js), a language's two fetched once when the game
// shows it, and early, beside the wasm, when the device's language is one of them (the saved
// language is known only once the game runs). Until they are in, its texts wait for them.
var BARNSTACK_FACE_FOLDER = "/usr/share/fonts/opentype/noto/";
Module.barnstackFaceData = {};
Module.barnstackFacesIn = [];
function barnstackFaceFiles(code) { return (Module.barnstackFaces || {})[code] || []; }

function barnstackFaceData(code) {
  if (!Module.barnstackFaceData[code]) {
    Module.barnstackFaceData[code] = Promise.all(barnstackFaceFiles(code).map(function (file) {
      return fetch(file).then(function (answer) {
        if (!answer.ok) throw new Error(file + ": " + answer.status + " " + answer.statusText);
        return answer.arrayBuffer();
      });
    }));
  }
  return Module.barnstackFaceData[code];
}

Module.barnstackFetchFaces = function (code) {
  var files = barnstackFaceFiles(code);
  if (!files.length || Module.barnstackFacesIn.indexOf(code) >= 0) return;
  barnstackFaceData(code).then(function (data) {
    if (Module.barnstackFacesIn.indexOf(code) >= 0) return;
    FS.mkdirTree(BARNSTACK_FACE_FOLDER);
    files.forEach(function (file, i) {
      barnstackWriteWhole(BARNSTACK_FACE_FOLDER + file.replace(/^.*\//, ""), data[i]);
    });
    Module.barnstackFacesIn.push(code);
    Module._barnstack_fonts_arrived();
  }, function (err) {
    delete Module.barnstackFaceData[code];  // asked again when the language is shown again
    console.warn("Barnstack: the " + code + " font faces did not arrive; its texts wait for them:", err && err.message);
  });
};

(function () {
  var first = ((navigator.languages && navigator.languages[0]) || navigator.language || "").toLowerCase();
  if (/^ja\b/.test(first)) barnstackFaceData("JA");
  else if (/^zh\b/.test(first) && !/-(tw|hk|mo|hant)\b/.test(first)) barnstackFaceData("CN");
})();

Module.barnstackStarted = function () {
  performance.mark("barnstack-started");
  document.getElementById("loading").hidden = true;
  Module.barnstackReady = true;
  (Module.barnstackLater || []).forEach(function (file) {
    Module.ccall("barnstack_expect_later", null, ["string"], [barnstackResourceName(file)]);
  });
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
