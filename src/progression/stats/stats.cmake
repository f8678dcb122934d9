# Statistics: the player's totals over the game and per world.
add_library(bs_prog_stats STATIC
  ${CMAKE_CURRENT_LIST_DIR}/StatsMgr.cpp
)
target_link_libraries(bs_prog_stats PUBLIC bs_economy bs_ads)
target_link_libraries(barnstack_core INTERFACE bs_prog_stats)
