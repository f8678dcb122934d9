target_sources(barnstack_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SaveCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveCli.cpp
)
