target_sources(bs_app_console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/console/SaveCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli/SaveCli.cpp
)
