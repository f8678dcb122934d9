// JavaScript helpers that SDL2's browser code calls from inline script, which the linker
// cannot see: listed here so they are always in the page.
mergeInto(LibraryManager.library, {
  barnstack_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  barnstack_sdl_helpers: function () {},
});
