barnstack_bench(bench_view
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_view.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS barnstack_app)
# The program replaces operator new with a counting malloc; GCC mistakes the matching free for a mismatch.
target_compile_options(bench_view PRIVATE -Wno-mismatched-new-delete)
