add_library(bs_platform_tween STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenHandle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RecordingAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RecordingAudioPlayer.cpp
)
target_link_libraries(bs_platform_tween PUBLIC bs_platform_core bs_platform_uikit)
target_link_libraries(barnstack_core INTERFACE bs_platform_tween)
