barnstack_bench(bench_render
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp
  LIBS barnstack_app bench_ratio)
