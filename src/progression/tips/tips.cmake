# Gift, guide and news tips, and the tutorial.
add_library(bs_prog_tips STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TipInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipGiftInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipGuideInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipGuide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipNewsInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipNews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuideMgr.cpp
)
target_link_libraries(bs_prog_tips PUBLIC bs_economy)
target_link_libraries(barnstack_core INTERFACE bs_prog_tips)
