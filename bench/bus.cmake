barnstack_bench(bench_bus
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_bus.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS bs_frame_bus bs_platform_headless)
# The program replaces operator new with a counting malloc; GCC mistakes the matching free for a mismatch.
target_compile_options(bench_bus PRIVATE -Wno-mismatched-new-delete)
