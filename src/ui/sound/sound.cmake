target_sources(bs_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SoundCues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundCueTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorSoundWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinSoundWatch.cpp
)
