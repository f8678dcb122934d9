barnstack_test(platform_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SceneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameLoopTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CallbackListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingAnalyticsTest.cpp
  LIBS bs_platform_scene bs_platform_headless)
