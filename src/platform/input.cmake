add_library(bs_platform_input STATIC
  ${CMAKE_CURRENT_LIST_DIR}/headless/ScriptedPointerInput.cpp
)
target_link_libraries(bs_platform_input PUBLIC bs_platform_core)
target_link_libraries(barnstack_core INTERFACE bs_platform_input)
