barnstack_bench(bench_store
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_store.cpp
  LIBS bs_platform_store bs_platform_headless bs_frame_save bench_ratio PkgConfig::SQLITE3)
