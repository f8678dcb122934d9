add_library(bs_app_lint STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TableLint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageLint.cpp
)
# The language table's fit is measured with the game's own fonts and templates.
target_link_libraries(bs_app_lint PUBLIC bs_refdata bs_platform_uikit bs_ui bs_view bs_platform_sdl)
