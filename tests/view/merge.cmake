barnstack_test(view_merge_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CameraViewMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MergeDragTest.cpp
  LIBS barnstack_app)
