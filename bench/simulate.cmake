barnstack_bench(bench_simulate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_simulate.cpp
  LIBS bs_app_sim)
barnstack_bench(bench_save_growth
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_save_growth.cpp
  LIBS bs_app_sim)
