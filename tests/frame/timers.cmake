barnstack_test(frame_timers_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CoDelegatorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeDelayCtrlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeMgrTest.cpp
  LIBS bs_frame_save bs_platform_headless)
