barnstack_bench(bench_physics
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_physics.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS bs_platform_physics bs_platform_headless)
target_compile_definitions(bench_physics PRIVATE BARNSTACK_BENCH_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
