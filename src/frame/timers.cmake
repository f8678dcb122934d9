add_library(bs_frame_timers STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Routine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoDelegator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeDelayProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeDelayCtrl.cpp
)
target_link_libraries(bs_frame_timers PUBLIC bs_frame_core)
target_link_libraries(barnstack_core INTERFACE bs_frame_timers)
