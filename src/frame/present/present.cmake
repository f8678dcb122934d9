# What only the interface uses: control setters, price buttons, sound, object pools.
add_library(bs_frame_present STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PriceButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixBudget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectPool.cpp
)
target_link_libraries(bs_frame_present PUBLIC bs_frame_core bs_frame_text bs_frame_save bs_platform_uikit bs_platform_audio)
target_link_libraries(barnstack_core INTERFACE bs_frame_present)
