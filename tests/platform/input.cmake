barnstack_test(platform_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PointerInputTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HitTestTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventSystemTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScrollListTest.cpp
  LIBS bs_platform_headless)
