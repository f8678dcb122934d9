add_library(bs_frame_timers STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Routine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineAwaiter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineWait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaitFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaitRealSeconds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaitSeconds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineFrames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoDelegator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeDelayProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeDelayCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeMgr.cpp
)
target_link_libraries(bs_frame_timers PUBLIC bs_frame_core bs_frame_bus)
target_link_libraries(barnstack_core INTERFACE bs_frame_timers)
