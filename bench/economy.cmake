barnstack_bench(bench_economy
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_economy.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS bs_economy bs_platform_headless)
