add_library(bs_frame_util STATIC
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
)
target_link_libraries(bs_frame_util PUBLIC bs_frame_timers)
target_link_libraries(barnstack_core INTERFACE bs_frame_util)
