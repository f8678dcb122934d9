barnstack_test(progression_boosts_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BoostMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpinMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RateMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveKeyNamesTest.cpp
  LIBS bs_prog_boosts bs_platform_headless)
