barnstack_test(platform_tween_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TweenRunnerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenPathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenFadeTest.cpp
  LIBS bs_platform_tween bs_platform_headless)
