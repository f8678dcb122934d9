# Start-up and the main tick, game states and scene loads.
add_library(bs_frame_launch STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BattleMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameStateMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Launch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadSceneMgr.cpp
)
target_link_libraries(bs_frame_launch PUBLIC bs_frame_present bs_frame_save)
target_link_libraries(barnstack_core INTERFACE bs_frame_launch)
