barnstack_test(frame_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NumberFormatTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberUtilTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolMgrTest.cpp
  LIBS bs_frame_text bs_platform_headless)
