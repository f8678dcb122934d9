barnstack_test(app_lint_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TableLintTest.cpp
  LIBS bs_app_lint)
