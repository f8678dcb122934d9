barnstack_bench(bench_simulate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_simulate.cpp
  LIBS bs_app_sim)
