barnstack_test(frame_timers_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CoDelegatorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeDelayCtrlTest.cpp
  LIBS bs_frame_timers)
