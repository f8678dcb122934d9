barnstack_test(frame_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CoDelegatorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeDelayCtrlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendPayloadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendTypeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalAssetMgrTest.cpp
  LIBS bs_frame_core bs_platform_headless)
