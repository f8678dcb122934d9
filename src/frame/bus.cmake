add_library(bs_frame_bus STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MsgArgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BroadcastCallBack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BusSubscriptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveKeyCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveReplacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredValue.cpp
)
target_link_libraries(bs_frame_bus PUBLIC bs_frame_core bs_platform_store nlohmann_json::nlohmann_json)
target_link_libraries(barnstack_core INTERFACE bs_frame_bus)
