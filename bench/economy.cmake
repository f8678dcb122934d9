barnstack_bench(bench_economy
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_economy.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS bs_economy bs_platform_headless)
# The program replaces operator new with a counting malloc; GCC mistakes the matching free for a mismatch.
target_compile_options(bench_economy PRIVATE -Wno-mismatched-new-delete)
