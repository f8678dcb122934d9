target_sources(barnstack_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EconomyCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorCommands.cpp
)
