barnstack_test(economy_floors_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FloorInfoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfflineMgrTest.cpp
  LIBS bs_economy bs_platform_headless)
