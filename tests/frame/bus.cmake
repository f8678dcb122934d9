barnstack_test(frame_bus_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SendTest.cpp
  LIBS bs_frame_bus bs_platform_store)
