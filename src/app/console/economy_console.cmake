target_sources(bs_app_console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EconomyCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorCommands.cpp
)
