# The browser build (Emscripten): the same sources as a WebAssembly page in build/web. The
# libraries come from the cache of scripts/web-deps.sh; exceptions are on, as in the native game;
# two small shims fill what Emscripten's older libc++ lacks (float charconv, <coroutine>).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/FloatCharconv.h")
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
set(BARNSTACK_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
# What barnstack.data packs (resources/ and fonts/), staged by scripts/web-build.sh beside a
# stamp that changes with it, and later.js, the files the page fetches later (the music after
# the main screen, the CJK faces when a language needs them).
set(BARNSTACK_WEB_STAGE "" CACHE PATH "the folder barnstack.data is packed from (scripts/web-build.sh)")
if(NOT IS_DIRECTORY "${BARNSTACK_WEB_STAGE}/resources")
  message(FATAL_ERROR "configure the browser build through scripts/web-build.sh (make web)")
endif()

function(barnstack_web_page)
  set(web ${BARNSTACK_WEB_DIR})
  add_executable(barnstack ${web}/WebMain.cpp ${web}/BrowserSave.cpp ${web}/ConsoleLogSink.cpp)
  target_include_directories(barnstack PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(barnstack PRIVATE barnstack_app)
  set_target_properties(barnstack PROPERTIES SUFFIX ".js")
  set(stage ${BARNSTACK_WEB_STAGE})
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(barnstack PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_barnstack_start,_barnstack_leaving,_barnstack_quit,_barnstack_console,_barnstack_page_point,_barnstack_frame_ms,_barnstack_expect_later,_barnstack_arrived,_barnstack_fonts_arrived
    -sEXPORTED_RUNTIME_METHODS=ccall,FS,IDBFS,UTF8ToString
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[barnstack_sdl_helpers] "SHELL:--js-library ${web}/library.js"
    "SHELL:--pre-js ${stage}/later.js" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${stage}/resources@/resources"
    "SHELL:--preload-file ${stage}/fonts/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${stage}/fonts/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET barnstack APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/library.js ${stage}.stamp)

  # The charconv shim's check, run under node by make web-test.
  add_executable(web_charconv_check ${PROJECT_SOURCE_DIR}/tests/web/charconv_check.cpp)
  set_target_properties(web_charconv_check PROPERTIES SUFFIX ".js")
  target_link_options(web_charconv_check PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)
endfunction()
