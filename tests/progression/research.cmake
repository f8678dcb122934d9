barnstack_test(progression_research_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeMgrTest.cpp
  LIBS bs_prog_research bs_platform_headless)
