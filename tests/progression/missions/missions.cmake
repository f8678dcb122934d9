barnstack_test(progression_missions_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MissionMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementMgrTest.cpp
  LIBS bs_prog_missions bs_platform_headless)
