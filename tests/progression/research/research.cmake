barnstack_test(progression_research_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CEOMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopMgrTest.cpp
  LIBS bs_prog_research bs_platform_headless)
