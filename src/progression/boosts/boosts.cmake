# Boosts, the spin wheel, the daily sign-in and the rate prompt.
add_library(bs_prog_boosts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BoostInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SignDate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SignInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SignMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RateMgr.cpp
)
target_link_libraries(bs_prog_boosts PUBLIC bs_economy bs_prog_tips)
target_link_libraries(barnstack_core INTERFACE bs_prog_boosts)
