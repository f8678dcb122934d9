target_sources(barnstack_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DragCommands.cpp
)
