add_library(bs_refdata STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CellText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/D2TableMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefFloor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefProduct.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefCEO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefCEOSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefBoost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefMission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefSpin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefUpgrade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefAchievement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefTipGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefTipGuide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefTipNews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefSign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefTask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLanguages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefDataMgr.cpp
)
target_link_libraries(bs_refdata PUBLIC bs_frame_core bs_frame_save bs_frame_text)
target_link_libraries(barnstack_core INTERFACE bs_refdata)
