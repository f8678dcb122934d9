barnstack_bench(bench_model
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_model.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS barnstack_app)
# The program replaces operator new with a counting malloc; GCC mistakes the matching free for a mismatch.
target_compile_options(bench_model PRIVATE -Wno-mismatched-new-delete)
