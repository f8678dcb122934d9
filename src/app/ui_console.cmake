target_sources(barnstack_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UiCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiConsole.cpp
)
