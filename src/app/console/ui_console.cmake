target_sources(bs_app_console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UiCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiConsole.cpp
)
