barnstack_bench(bench_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/LateGame.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS barnstack_app)
# The program replaces operator new with a counting malloc; GCC mistakes the matching free for a mismatch.
target_compile_options(bench_frame PRIVATE -Wno-mismatched-new-delete)
