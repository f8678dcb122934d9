# LocalSave and what the game keeps in it: stored values, the key catalogue and its versions, a replaced save,
# the player's settings and the play-time clock.
add_library(bs_frame_save STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LocalSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveKeyCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveMigrations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveReplacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeMgr.cpp
)
target_link_libraries(bs_frame_save PUBLIC bs_frame_core bs_frame_text bs_platform_store bs_platform_audio nlohmann_json::nlohmann_json)
target_link_libraries(barnstack_core INTERFACE bs_frame_save)
