// JavaScript helpers that SDL2's browser code calls from inline script, which the linker
// cannot see: listed here so they are always in the page.
mergeInto(LibraryManager.library, {
  barnstack_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  barnstack_sdl_helpers: function () {},

  // SDL sizes the canvas six times while it opens the window (0 × 0 and 1 × 1 among them), and
  // each size is a new WebGL buffer: the size last asked for is what SDL reads back, and the
  // canvas takes it once the running task ends, before a frame draws.
  $barnstackCanvasSize: { canvas: null, width: 0, height: 0 },
  emscripten_set_canvas_element_size__deps: ["$findCanvasEventTarget", "$barnstackCanvasSize"],
  emscripten_set_canvas_element_size: function (target, width, height) {
    var canvas = findCanvasEventTarget(target);
    if (!canvas) return -4;
    var size = barnstackCanvasSize;  // the page has one canvas
    if (!size.canvas) {
      Promise.resolve().then(function () {
        if (size.canvas.width !== size.width) size.canvas.width = size.width;
        if (size.canvas.height !== size.height) size.canvas.height = size.height;
        size.canvas = null;
      });
    }
    size.canvas = canvas;
    size.width = width;
    size.height = height;
    return 0;
  },
  emscripten_get_canvas_element_size__deps: ["$findCanvasEventTarget", "$barnstackCanvasSize"],
  emscripten_get_canvas_element_size: function (target, width, height) {
    var canvas = findCanvasEventTarget(target);
    if (!canvas) return -4;
    var size = barnstackCanvasSize, asked = size.canvas === canvas;
    HEAP32[width >> 2] = asked ? size.width : canvas.width;
    HEAP32[height >> 2] = asked ? size.height : canvas.height;
    return 0;
  },
});
