barnstack_test(frame_util_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NumberFormatTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberUtilTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UtilTest.cpp
  LIBS bs_frame_present bs_platform_headless)
