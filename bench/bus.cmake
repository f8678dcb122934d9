barnstack_bench(bench_bus
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_bus.cpp ${CMAKE_CURRENT_LIST_DIR}/HeapCounter.cpp
  LIBS bs_frame_core bs_platform_headless bench_ratio)
# The bus's peers: Boost.Signals2 (header-only) and libsigc++.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SIGCXX REQUIRED IMPORTED_TARGET sigc++-2.0)
target_link_libraries(bench_bus PRIVATE PkgConfig::SIGCXX)
