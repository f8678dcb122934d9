barnstack_bench(bench_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/LateGame.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS barnstack_app)
