# Singletons, the bus, routines and delayed calls, the game's random numbers, resources by name and
# the ports the model asks the interface through.
add_library(bs_frame_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SingletonRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MsgArgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BroadcastCallBack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BusSubscriptions.cpp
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
  ${CMAKE_CURRENT_LIST_DIR}/GameRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAssetMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageTip.cpp
)
target_link_libraries(bs_frame_core PUBLIC bs_platform_scene)
target_link_libraries(barnstack_core INTERFACE bs_frame_core)
