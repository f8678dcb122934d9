barnstack_test(app_console_limit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConsoleLimitsTest.cpp
  LIBS barnstack_app)
