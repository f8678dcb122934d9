add_library(bs_frame_assets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LocalAssetMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectPool.cpp
)
target_link_libraries(bs_frame_assets PUBLIC bs_frame_core bs_platform_uikit)
target_link_libraries(barnstack_core INTERFACE bs_frame_assets)
