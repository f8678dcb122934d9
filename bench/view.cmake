barnstack_bench(bench_view
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_view.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS barnstack_app)
