barnstack_test(progression_boosts_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BoostMgrTest.cpp
  LIBS bs_prog_boosts bs_platform_headless)
