add_library(bs_app_lint STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TableLint.cpp
)
target_link_libraries(bs_app_lint PUBLIC bs_refdata bs_platform_uikit)
