add_library(bs_refdata STATIC
  ${CMAKE_CURRENT_LIST_DIR}/parser/CellText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parser/D2TableMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parser/RefBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefFloor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefProduct.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefCEO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefCEOSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefBoost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefMission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefSpin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefUpgrade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefAchievement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefTipGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefTipGuide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefTipNews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefSign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefTask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/GameLanguages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/LanguageMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables/RefDataMgr.cpp
)
target_link_libraries(bs_refdata PUBLIC bs_frame_core bs_frame_save bs_frame_text)
target_link_libraries(barnstack_core INTERFACE bs_refdata)
