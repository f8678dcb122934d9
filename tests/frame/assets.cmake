barnstack_test(frame_assets_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LocalAssetMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectPoolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PriceButtonTest.cpp
  LIBS bs_frame_present bs_platform_headless)
