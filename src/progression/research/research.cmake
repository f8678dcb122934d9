# Research (global upgrades), CEOs, the shop and its tasks.
add_library(bs_prog_research STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UpgradeInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpgradeMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CEOInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CEOMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopItemInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskMgr.cpp
)
target_link_libraries(bs_prog_research PUBLIC bs_economy bs_prog_boosts bs_prog_tips)
target_link_libraries(barnstack_core INTERFACE bs_prog_research)
