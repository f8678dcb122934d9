barnstack_test(frame_util_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NumberFormatTest.cpp
  LIBS bs_frame_util)
