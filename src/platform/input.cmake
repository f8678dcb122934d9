add_library(bs_platform_input STATIC
  ${CMAKE_CURRENT_LIST_DIR}/headless/ScriptedPointerInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiHitTester.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSystem.cpp
)
target_link_libraries(bs_platform_input PUBLIC bs_platform_uikit bs_platform_core)
target_link_libraries(barnstack_core INTERFACE bs_platform_input)
