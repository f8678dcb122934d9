barnstack_test(platform_uikit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnimationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourcesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShippedSpritesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateLibraryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UiKitComponentsTest.cpp
  LIBS bs_platform_uikit)
