barnstack_test(platform_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PointerInputTest.cpp
  LIBS bs_platform_input)
