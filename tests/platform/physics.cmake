barnstack_test(platform_physics_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraTest.cpp
  LIBS bs_platform_physics bs_platform_headless)
