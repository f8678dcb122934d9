add_library(bs_frame_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SingletonRegistry.cpp
)
target_link_libraries(bs_frame_core PUBLIC bs_platform_scene)
target_link_libraries(barnstack_core INTERFACE bs_frame_core)
