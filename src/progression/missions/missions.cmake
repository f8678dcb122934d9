# Missions and achievements: the three mission slots, the per-world achievements and their profit.
add_library(bs_prog_missions STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MissionData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementMgr.cpp
)
target_link_libraries(bs_prog_missions PUBLIC bs_economy)
target_link_libraries(barnstack_core INTERFACE bs_prog_missions)
