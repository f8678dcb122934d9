barnstack_bench(bench_templates
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_templates.cpp
  LIBS bs_platform_uikit)
