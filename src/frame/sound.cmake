add_library(bs_frame_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SoundMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixBudget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsMgr.cpp
)
target_link_libraries(bs_frame_sound PUBLIC bs_frame_core bs_frame_bus bs_frame_assets bs_frame_util bs_platform_tween bs_platform_audio)
target_link_libraries(barnstack_core INTERFACE bs_frame_sound)
