add_library(bs_platform_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StderrLogSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RingLogSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemWallClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/SimulatedWallClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppLifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scene.cpp
)
target_include_directories(bs_platform_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(barnstack_core INTERFACE bs_platform_core)
