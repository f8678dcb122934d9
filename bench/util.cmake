barnstack_bench(bench_numbers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_numbers.cpp
  LIBS bs_frame_text bench_ratio)
