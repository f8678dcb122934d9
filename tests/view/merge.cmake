barnstack_test(view_merge_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CameraViewMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MergeDragTest.cpp
  LIBS barnstack_app)
barnstack_test(view_goods_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GoodsToCollectorTest.cpp
  LIBS bs_platform_physics bs_platform_headless)
target_compile_definitions(view_goods_tests PRIVATE BARNSTACK_TEST_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
